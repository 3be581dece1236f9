#pragma once

#include <string>

namespace tovrin {

struct ConversionJob;

// Fills the АДВ-6-1 inventory exactly as the preview would show it, from lines 3 and 4 of the
// converted file (job.TargetDir + job.SourceName) and the company table TABL/FIRMA.DBF of
// job.ProgramDir, and writes it as a one-page A4 PDF to `pdfPath` (replaced only when
// complete). Needs a QGuiApplication, which may run on the offscreen platform; uses no
// widgets. Throws std::runtime_error (ReportError, IoError, CompanyTableError) with a UTF-8
// message naming the file and the cause.
void WriteInventoryPdf(const ConversionJob& job, const std::string& pdfPath);

}  // namespace tovrin
