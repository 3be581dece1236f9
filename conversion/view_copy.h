#pragma once

#include <string>

namespace tovrin {

// Writes the viewing copy of a record file: every line translated with DosToWin and
// written with CR LF, replacing `copyPath`. Throws IoError.
void WriteViewCopy(const std::string& dataPath, const std::string& copyPath);

}  // namespace tovrin
