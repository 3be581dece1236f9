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

    QString text() const;
    void setText(const QString& text);

    virtual void Browse() = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    QToolButton* button_;
};

}  // namespace tovrin
