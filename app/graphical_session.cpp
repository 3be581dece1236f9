/*
 * Checks that a window can be opened and explains a failed display connection in Russian.
 * GraphicalSessionAvailable only reads the environment. WithoutDisplayExplained swaps Qt's message
 * handler around application creation alone.
 */
#include "app/graphical_session.h"

#include "app/app_messages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace tovrin {

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

void ExplainFatal(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Messages other than fatal ones pass through in Qt's usual format, except the platform
    // category.
    if (type != QtFatalMsg) {
        // The platform plugin's own account of the failure is English and said below in Russian.
        if (!QByteArray(context.category).startsWith("qt.qpa"))
            std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
        return;
    }
    // The explicit flush is needed because _Exit flushes no stdio buffers. Leaving here means the
    // handler never returns, so Qt's abort after a fatal message does not follow.
    std::fputs(app_messages::NeedsSession(app_messages::NoDisplayConnection()).c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

bool GraphicalSessionAvailable()
{
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return true;
    std::fputs(app_messages::NeedsSession(app_messages::NoDisplaySet()).c_str(), stderr);
    return false;
}

void WithoutDisplayExplained(const std::function<void()>& createApplication)
{
    // The previous handler comes back right after creation, so later messages are handled as
    // before.
    const QtMessageHandler previous = qInstallMessageHandler(ExplainFatal);
    createApplication();
    qInstallMessageHandler(previous);
}

}  // namespace tovrin
