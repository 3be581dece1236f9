#pragma once

#include <string_view>

namespace tovrin {

// What a text that should be in code page 866 looks like instead, judged by its bytes:
// Cyrillic in UTF-8 (valid two-byte sequences D0/D1 xx, nothing else above 127 but valid
// UTF-8), or Cyrillic in code page 1251 (mostly bytes C0–DF, which code page 866 gives to
// box drawing, never to letters). Decided only on several such letters; anything less
// certain is None.
enum class ForeignEncoding { None, Utf8, Cp1251 };
ForeignEncoding GuessForeignEncoding(std::string_view text);

}  // namespace tovrin
