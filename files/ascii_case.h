#pragma once

#include <string_view>

namespace tovrin {

// True when `a` and `b` are the same but for the case of Latin letters: the names a DBF file
// and an INI file give their fields, sections and keys, and a file's extension. Other bytes,
// Cyrillic letters among them, must be equal.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace tovrin
