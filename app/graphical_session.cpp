#include "app/graphical_session.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace tovrin {

namespace {

const char kNeedsSession[] = "tovrin: нужен графический сеанс: %s.\n"
                             "Запустите его с рабочего стола или переводите файлы из командной\n"
                             "строки: tovrin-convert --help.\n";

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

void ExplainFatal(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        // The platform plugin's own account of the failure is English and said below in Russian.
        if (!QByteArray(context.category).startsWith("qt.qpa"))
            std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
        return;
    }
    std::fprintf(stderr, kNeedsSession, "не удалось подключиться к дисплею\nили загрузить модуль платформы Qt");
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

bool GraphicalSessionAvailable()
{
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return true;
    std::fprintf(stderr, kNeedsSession, "не задан ни DISPLAY, ни WAYLAND_DISPLAY");
    return false;
}

void WithoutDisplayExplained(const std::function<void()>& createApplication)
{
    const QtMessageHandler previous = qInstallMessageHandler(ExplainFatal);
    createApplication();
    qInstallMessageHandler(previous);
}

}  // namespace tovrin
