#pragma once

#include <cstddef>
#include <string_view>

namespace tovrin {

// How many bytes the UTF-8 character starting with `lead` takes: 1 for ASCII, 2 to 4 for a
// lead byte (C2–F4), 0 for a byte that cannot start one (a continuation byte, C0, C1, F5–FF).
constexpr std::size_t Utf8Length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// True for a byte that continues a UTF-8 character (10xxxxxx).
constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// True when `text` is valid UTF-8 as a whole, as Qt's decoder takes it (no overlong form, no
// surrogate, no sequence cut off).
bool IsUtf8(std::string_view text);

}  // namespace tovrin
