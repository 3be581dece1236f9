/*
 * Writes the inventory as a PDF. The pages are built through the same BuildInventory as the
 * preview, with a fresh variable store. They are written with the converted file's name in the
 * title, and the build warnings are returned as UTF-8 strings.
 */
#include "adv61/write_inventory_pdf.h"

#include "adv61/adv61_messages.h"
#include "adv61/inventory_report.h"
#include "report/pdf_output.h"

#include <filesystem>

namespace tovrin {

std::string InventoryPdfTitle(const std::string& convertedFile)
{
    // Only the last path component is used, so `/a/b.txt` gives `b.txt`. A path ending in '/' has
    // an empty filename and gives the bare title.
    const std::string name = std::filesystem::path(convertedFile).filename().string();
    return adv61::adv61_messages::PdfTitle(name);
}

std::vector<std::string> WriteInventoryPdf(const std::string& programDir, const std::string& convertedFile,
                                           const std::string& pdfPath, bool overwrite)
{
    using namespace report;
    using namespace adv61;
    VariableStore variables;
    std::vector<ReportWarning> warnings;
    const PreparedReport prepared = BuildInventory(programDir, convertedFile, variables, warnings);
    // Keep leaves an existing file untouched unless `overwrite` is set. A write failure throws, so
    // warnings are returned only after a successful write.
    WritePdf(prepared, pdfPath, overwrite ? Existing::Replace : Existing::Keep, InventoryPdfTitle(convertedFile));
    std::vector<std::string> texts;
    texts.reserve(warnings.size());
    for (const ReportWarning& warning : warnings)
        texts.push_back(warning.Text().toStdString());
    return texts;
}

}  // namespace tovrin
