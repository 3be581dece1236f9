#include "report/undefined_name_error.h"

namespace tovrin::report {

namespace {
QStringList BoxLines(const QString& reportName, const QString& objectName, const QStringList& storedLines,
                     const QString& name)
{
    QStringList lines{QStringLiteral("Возникла ошибка при обработке выражения")};
    lines << storedLines << QString() << QStringLiteral("Документ: ") + reportName
          << QStringLiteral("Объект: ") + objectName << QString()
          << QStringLiteral("Переменная не определена: \"") + name + QLatin1Char('"');
    return lines;
}
}  // namespace

UndefinedNameError::UndefinedNameError(QString reportName, QString objectName, QStringList storedLines, QString name)
    : ReportError(BoxLines(reportName, objectName, storedLines, name).join(QLatin1Char('\n')).toStdString()),
      reportName_(std::move(reportName)), objectName_(std::move(objectName)), storedLines_(std::move(storedLines)),
      name_(std::move(name))
{
}

QString UndefinedNameError::BoxText() const
{
    return BoxLines(reportName_, objectName_, storedLines_, name_).join(QLatin1Char('\r'));
}

}  // namespace tovrin::report
