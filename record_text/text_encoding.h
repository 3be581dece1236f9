#pragma once

#include <string>
#include <string_view>

namespace tovrin {

// Conversions between Unicode (UTF-8) and code page 1251, through iconv. A character
// that code page 1251 lacks becomes '?'; invalid UTF-8 bytes become '?' too.
std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view cp1251);

// A program constant (UTF-8 in the source) as it is stored in a record file:
// WinToDos of its code page 1251 form.
std::string Utf8ToCp866(std::string_view utf8);

// Code page 866 bytes shown as UTF-8 (DosToWin, then from 1251).
std::string Cp866ToUtf8(std::string_view cp866);

}  // namespace tovrin
