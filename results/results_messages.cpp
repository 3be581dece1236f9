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

}  // namespace tovrin::results_messages
