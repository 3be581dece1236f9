#pragma once

#include "report/report_template.h"

#include <QByteArray>
#include <QString>

namespace tovrin::report {

// A form's template read from its JSON description (the format is described in
// TEMPLATE_FORMAT.md). Both throw ReportError naming `source` and, for a wrong document, the
// object (its index in "objects" and its name), the key and what was expected there.
ReportTemplate ParseReportTemplate(const QByteArray& json, const QString& source);
// The same from a file or a Qt resource (":/...").
ReportTemplate LoadReportTemplate(const QString& path);

}  // namespace tovrin::report
