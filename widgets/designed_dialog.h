#pragma once

#include <QDialog>

class QKeyEvent;

namespace tovrin::ui {

// The program's windows as they were designed: a title bar with the close box only, the
// design font (the platform's UI font at a fixed size) and no cancel button, so Esc does
// nothing.
class DesignedDialog : public QDialog {
public:
    explicit DesignedDialog(QWidget* parent, Qt::WindowType kind = Qt::Dialog);

protected:
    void SetDesignFontPoints(int points);
    void SetDesignFontPixels(int pixels);
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tovrin::ui
