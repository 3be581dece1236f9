#pragma once

#include <string>
#include <vector>

namespace tovrin::cli {

// The exit status of tovrin-inventory-pdf when the PDF was not written because a file
// stands at its path (also one that appeared while it wrote) and overwriting was not asked.
inline constexpr int kPdfExists = 3;

// Writes the inventory PDF through the tovrin-inventory-pdf program in `toolFolder` (no
// shell; arguments passed as they are); an existing PDF is replaced only when `overwrite`
// (else TargetExistsError). What the program writes to standard error does not reach ours;
// the program ends when this process does. Throws std::runtime_error with its message on
// failure.
[[nodiscard]] std::vector<std::string> WriteInventoryPdfInProcess(const std::string& toolFolder,
                                                                  const std::string& programDir,
                                                                  const std::string& convertedFile,
                                                                  const std::string& pdfPath, bool overwrite = false);

}  // namespace tovrin::cli
