/*
 * Builds the exception's message from the report name, object name, stored lines and undefined
 * name, joined with LF for what(). It keeps the parts so BoxText can rebuild the same lines joined
 * with CR.
 */
#include "report/undefined_name_error.h"

#include "report/report_messages.h"

namespace tovrin::report {

UndefinedNameError::UndefinedNameError(QString reportName, QString objectName, QStringList storedLines, QString name)
    : ReportError(report_messages::UndefinedName(reportName, objectName, storedLines, name)
                      .join(QLatin1Char('\n'))
                      .toStdString()),
      reportName_(std::move(reportName)), objectName_(std::move(objectName)), storedLines_(std::move(storedLines)),
      name_(std::move(name))
{
}

QString UndefinedNameError::BoxText() const
{
    return report_messages::UndefinedName(reportName_, objectName_, storedLines_, name_).join(QLatin1Char('\r'));
}

}  // namespace tovrin::report
