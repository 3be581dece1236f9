#pragma once

#include "report/report_error.h"

#include <QString>
#include <QStringList>

namespace tovrin::report {

// An expression names neither a data field nor a variable: the build stops.
class UndefinedNameError : public ReportError {
public:
    UndefinedNameError(QString reportName, QString objectName, QStringList storedLines, QString name);

    // The engine's error box text, lines separated by CR.
    QString BoxText() const;

private:
    QString reportName_;
    QString objectName_;
    QStringList storedLines_;
    QString name_;
};

}  // namespace tovrin::report
