#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tovrin {

// File names are bytes. Old DOS and Windows tools left names in code page 1251 or 866, which
// Qt cannot list nor give back (it decodes them to U+FFFD), so such names are kept as bytes
// and only shown decoded: a decoded name is never used to reach the file.

bool IsUtf8(std::string_view bytes);

// A path as the user reads it: UTF-8 parts as they are; the other parts decoded from code
// page 1251 (or 866 when that gives more letters).
QString DecodedPath(const std::string& path);

// DecodedPath with the code page named at the end when one was used.
QString ReadablePath(const std::string& path);

// The file name part of ReadablePath's path (after the last '/').
QString ReadableFileName(const std::string& path);

}  // namespace tovrin
