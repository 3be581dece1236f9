#pragma once

#include <string_view>

namespace tovrin {

// True when field 1 of `line` (code page 866), with blanks and quotes trimmed from both ends,
// read without regard to letter case and with Latin letters that look like Cyrillic ones
// (C for С, H for Н, …) taken for them, is `kind` (code page 866, capital letters, no
// quotes). A line that merely resembles a kind a little (another word, more letters) is not.
bool LooksLikeKind(std::string_view line, std::string_view kind);

}  // namespace tovrin
