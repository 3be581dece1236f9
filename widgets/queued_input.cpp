/*
 * DropQueuedUserInput installs an InputSwallower on the application object, where it sees events
 * sent to any object. It then dispatches what is waiting for at most kMaxMilliseconds. Input
 * events are eaten, all others are handled as usual, and the filter is removed again.
 */
#include "widgets/queued_input.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace tovrin {

namespace {

class InputSwallower : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            // True stops the event, so no widget receives it.
            return true;
        default:
            return false;
        }
    }
};

// Long enough for a burst of queued events, short enough not to be noticed.
constexpr int kMaxMilliseconds = 200;

}  // namespace

void DropQueuedUserInput()
{
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application object there is no event queue to drain.
    if (!application)
        return;
    InputSwallower swallower;
    application->installEventFilter(&swallower);
    QCoreApplication::processEvents(QEventLoop::AllEvents, kMaxMilliseconds);
    // Removed before the stack-held filter is destroyed; input arriving later reaches the windows
    // again.
    application->removeEventFilter(&swallower);
}

}  // namespace tovrin
