#include "widgets/designed_dialog.h"

#include <QKeyEvent>

namespace tovrin::ui {

DesignedDialog::DesignedDialog(QWidget* parent, Qt::WindowType kind)
    : QDialog(parent,
              kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
}

void DesignedDialog::SetDesignFontPoints(int points)
{
    QFont designFont = font();
    designFont.setPointSize(points);
    setFont(designFont);
}

void DesignedDialog::SetDesignFontPixels(int pixels)
{
    QFont designFont = font();
    designFont.setPixelSize(pixels);
    setFont(designFont);
}

void DesignedDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace tovrin::ui
