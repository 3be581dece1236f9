#pragma once

#include <string>
#include <vector>

namespace tovrin {

// Fills the АДВ-6-1 inventory exactly as the preview would show it, from `convertedFile` and
// the company table of `programDir`, and writes it as a one-page A4 PDF to `pdfPath` by a
// safe write: an existing file is kept unless `overwrite`, and replaced only when complete. Needs a QGuiApplication, which may run on the offscreen platform; uses
// no widgets. Returns the warnings of the build (UTF-8, one per text that could not be
// printed whole, naming the object and the value), for the caller to show. The PDF carries
// InventoryPdfTitle as its title. Throws
// std::runtime_error (ReportError, IoError, InventoryTableError) with a UTF-8 message naming
// the file and the cause.
// The PDF's document title: "Опись АДВ-6-1: " and the converted file's name (UTF-8), or
// "Опись АДВ-6-1" without one.
std::string InventoryPdfTitle(const std::string& convertedFile);

[[nodiscard]] std::vector<std::string> WriteInventoryPdf(const std::string& programDir,
                                                         const std::string& convertedFile, const std::string& pdfPath,
                                                         bool overwrite = false);

}  // namespace tovrin
