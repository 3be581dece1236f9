#pragma once

#include <QMessageBox>
#include <QString>

class QLabel;

namespace tovrin::ui {

// A message box that shows all of its text and its reason. Qt's box sizes itself to a width
// of its own and cuts what does not fit; this one lays its texts out in labels of its own,
// broken at blanks with the font they are painted with, as wide as the widest word needs, and
// keeps the whole box on the screen it is shown on. text() and informativeText() stay as they
// were given.
class FittedMessageBox : public QMessageBox {
public:
    FittedMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Breaks the texts for the screen the box is on, as wide as they need or, with `wholeRoom`,
    // as wide as the screen allows; returns the width given to the labels.
    int LayOutTexts(bool wholeRoom);
    bool Fitting() const { return fitting_; }
    // The room the box has: the available part of its screen.
    QSize Room() const;
    // Sizes the box to its laid-out contents, within Room(); the warning list overrides it.
    virtual void FitToScreen();

private:
    void Fit();
    void TakeOverLabels();

    QLabel* text_ = nullptr;
    QLabel* reason_ = nullptr;
    bool fitting_ = false;
};

}  // namespace tovrin::ui
