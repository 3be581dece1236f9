#pragma once

#include <string>

namespace tovrin {
struct ConversionJob;
}

namespace tovrin::cli {

// Writes the inventory PDF through the tovrin-inventory-pdf program in `toolFolder` (no
// shell; arguments passed as they are). Throws std::runtime_error with its message on failure.
void WriteInventoryPdfInProcess(const std::string& toolFolder, const ConversionJob& job, const std::string& pdfPath);

}  // namespace tovrin::cli
