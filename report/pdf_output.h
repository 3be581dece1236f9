#pragma once

#include "report/display_list.h"

#include <string>

namespace tovrin::report {

// Writes the pages as a PDF, each on a sheet of its own size with positions from the
// sheet's corner. The file is replaced only when complete. Throws ReportError.
void WritePdf(const PreparedReport& report, const std::string& path);

}  // namespace tovrin::report
