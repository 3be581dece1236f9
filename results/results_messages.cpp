/*
 * Builds the result windows' texts around a path already decoded for display. In
 * CheckerCannotOpen, "\r" puts the path on a line of its own.
 */
#include "results/results_messages.h"

namespace tovrin::results_messages {

QString OverwriteQuestion(const QString& path)
{
    return QStringLiteral("Файл ") + path + QStringLiteral(" существует. Перезаписать?");
}

QString CheckListSaved(const QString& path)
{
    return QStringLiteral("Список находок сохранён в файл ") + path + QLatin1Char('.');
}

QString CheckerCannotOpen(const QString& path)
{
    return QStringLiteral("Имя файла\r") + path
        + QStringLiteral("\rне в UTF-8, и проверочная программа не сможет его открыть. Файл будет проверен "
                         "собственной проверкой программы.");
}

}  // namespace tovrin::results_messages
