#include "widgets/screen_fit.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tovrin::ui {

namespace {

// Until the window manager has framed the window its frame is unknown: a title bar's height is
// kept free above it then.
QMargins Frame(const QWidget& window)
{
    QMargins frame = window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame.setTop(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    return frame;
}

}  // namespace

QSize FittingSize(const QWidget& window, QSize wanted)
{
    const QScreen* shown = window.screen();
    if (shown == nullptr)
        return wanted;
    const QMargins frame = Frame(window);
    const QSize room = shown->availableGeometry().size().shrunkBy(frame);
    return wanted.boundedTo(room).expandedTo(window.minimumSize());
}

void FitIntoScreen(QWidget& window)
{
    const QScreen* shown = window.screen();
    if (shown == nullptr || !window.isWindow())
        return;
    const QSize size = FittingSize(window, window.size());
    if (size != window.size())
        window.resize(size);
    const QRect available = shown->availableGeometry();
    const QRect outer = window.geometry().marginsAdded(Frame(window));
    // The top left corner stays visible when the window is larger than the area.
    const int left = std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width()));
    const int top = std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height()));
    if (left != outer.left() || top != outer.top())
        window.move(window.pos() + QPoint(left - outer.left(), top - outer.top()));
}

}  // namespace tovrin::ui
