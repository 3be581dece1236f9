#pragma once

#include <cstddef>
#include <string_view>

// The characters a record file may hold: code page 866 text. Control bytes (below 32, and
// 127) and the bytes code page 866 gives to box drawing (176 to 223) are invalid in every field;
// they are what a field typed in code page 1251 or UTF-8 looks like inside an 866 file.
namespace tovrin::record_characters {

// Inline and branch-free: it runs inside the scans over the fields of every line.
constexpr bool InvalidByte(unsigned char byte)
{
    return (byte < 0x20) | (byte == 0x7F) | (static_cast<unsigned>(byte - 0xB0U) < 0x30U);
}

// The first invalid byte of `text`; npos when none.
std::size_t FirstInvalid(std::string_view text);

// A name (surname, first name, patronymic, without quotes) holds Latin or lower-case letters,
// where names are written in Cyrillic capitals with blank, hyphen, apostrophe and point.
bool NameNotInCapitals(std::string_view cp866);

}  // namespace tovrin::record_characters
