#pragma once

#include <string>
#include <vector>

namespace tovrin {

struct ConversionJob;

// Fills the АДВ-6-1 inventory exactly as the preview would show it, from lines 3 and 4 of the
// converted file (job.TargetDir + job.SourceName) and the company table TABL/FIRMA.DBF of
// job.ProgramDir, and writes it as a one-page A4 PDF to `pdfPath` (replaced only when
// complete). Needs a QGuiApplication, which may run on the offscreen platform; uses no
// widgets. Returns the warnings of the build (UTF-8, one per text that could not be printed
// whole, naming the object and the value), for the caller to show. Throws
// std::runtime_error (ReportError, IoError, CompanyTableError) with a UTF-8 message naming
// the file and the cause.
[[nodiscard]] std::vector<std::string> WriteInventoryPdf(const ConversionJob& job, const std::string& pdfPath);

}  // namespace tovrin
