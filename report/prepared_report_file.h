#pragma once

#include "report/display_list.h"

#include <QString>

namespace tovrin::report {

// The preview's own file of prepared pages (.frp); the format is described in FRP_FORMAT.md.
// Both throw ReportError naming the file and the reason; a failed save leaves an existing
// file as it was.
void SavePreparedReport(const PreparedReport& report, const QString& path);
PreparedReport LoadPreparedReport(const QString& path);

}  // namespace tovrin::report
