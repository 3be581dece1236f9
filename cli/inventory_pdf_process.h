#pragma once

#include <string>
#include <vector>

namespace tovrin::cli {

// Writes the inventory PDF through the tovrin-inventory-pdf program in `toolFolder` (no
// shell; arguments passed as they are); an existing PDF is replaced only when `overwrite`.
// What the program writes to standard error does not reach ours. Throws std::runtime_error
// with its message on failure.
[[nodiscard]] std::vector<std::string> WriteInventoryPdfInProcess(const std::string& toolFolder,
                                                                  const std::string& programDir,
                                                                  const std::string& convertedFile,
                                                                  const std::string& pdfPath, bool overwrite = false);

}  // namespace tovrin::cli
