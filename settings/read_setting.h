#pragma once

#include "files/system_calls.h"

#include <string>

namespace tovrin {

// Reads one value of an INI file the way the Windows profile reader does: section and key
// without regard to letter case, ';' comment lines, blanks around the value trimmed, one
// pair of enclosing quotes (double or single) dropped, an empty value is empty, at most
// 1023 bytes. A missing or unreadable file, section or key gives `defaultValue`, and so does
// anything at `filePath` but a regular file.
std::string ReadSetting(const std::string& filePath, const std::string& section, const std::string& key,
                        const std::string& defaultValue, const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
