#include "widgets/designed_dialog.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>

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

void DesignedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QScreen* shown = screen();
    if (shown == nullptr || !isWindow())
        return;
    const QRect available = shown->availableGeometry();
    // Until the window manager has framed the window its frame is unknown: a title bar's
    // height is kept free above the window then.
    QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    const QRect outer = geometry().marginsAdded(frame);
    // The top left corner stays visible when the window is larger than the area.
    const int left = std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width()));
    const int top = std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height()));
    if (left != outer.left() || top != outer.top())
        move(pos() + QPoint(left - outer.left(), top - outer.top()));
}

}  // namespace tovrin::ui
