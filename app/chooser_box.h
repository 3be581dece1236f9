#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tovrin {

// A one-line box that cannot be typed into, with a small browse button at its right end.
// The button, Alt+Down in the box and Browse() open the chooser's dialog.
class ChooserBox : public QWidget {
    Q_OBJECT

public:
    explicit ChooserBox(QWidget* parent);

    // The whole text; the box may show it shortened in its middle.
    QString text() const { return text_; }
    void setText(const QString& text);

    virtual void Browse() = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the text, a long one shortened in its middle so that its start and the file or
    // folder it names both stay in view.
    void ShowText();

    QString text_;
    QLineEdit* box_;
    QToolButton* button_;
};

}  // namespace tovrin
