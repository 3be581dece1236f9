#pragma once

#include "report/display_list.h"

#include "files/output_file.h"

#include <string>

namespace tovrin::report {

// Writes the pages as a PDF, each on a sheet of its own size with positions from the
// sheet's corner, by a safe write (see OutputFile): an existing file is replaced only when
// the new one is complete, or kept. `title` (UTF-8) is the document's title, which PDF viewers
// show in their title bar. Throws ReportError, IoError.
void WritePdf(const PreparedReport& report, const std::string& path, Existing existing = Existing::Replace,
              const std::string& title = {});

}  // namespace tovrin::report
