#pragma once

#include <QDialog>

class QKeyEvent;

namespace tovrin::ui {

// The program's windows as they were designed: a title bar with the close box only, the
// design font (the platform's UI font at a fixed size) and no cancel button, so Esc does
// nothing. Each is kept on the screen's available area when shown.
class DesignedDialog : public QDialog {
public:
    explicit DesignedDialog(QWidget* parent, Qt::WindowType kind = Qt::Dialog);

protected:
    void SetDesignFontPoints(int points);
    void SetDesignFontPixels(int pixels);
    void keyPressEvent(QKeyEvent* event) override;
    // Moves the window, frame and all, onto its screen's available area where it would stand
    // partly outside (a designed position on a small or scaled screen).
    void showEvent(QShowEvent* event) override;
};

}  // namespace tovrin::ui
