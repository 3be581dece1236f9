#include "widgets/designed_dialog.h"

#include <QKeyEvent>

namespace tovrin::ui {

DesignedDialog::DesignedDialog(QWidget* parent, Qt::WindowType kind)
    : QDialog(parent,
              kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
}

namespace {

// The fixed geometry was laid out for narrow, short lines. Whatever the desktop's UI font
// is (Noto Sans, with its tall lines, makes the labels of the wizard overlap), the design
// font is Liberation Sans, which the package depends on: the same metrics on every machine.
QFont DesignFont(const QFont& base)
{
    QFont font = base;
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

void DesignedDialog::SetDesignFontPoints(int points)
{
    QFont designFont = DesignFont(font());
    designFont.setPointSize(points);
    setFont(designFont);
}

void DesignedDialog::SetDesignFontPixels(int pixels)
{
    QFont designFont = DesignFont(font());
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
