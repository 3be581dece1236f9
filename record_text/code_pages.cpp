/*
 * Builds two 256-entry byte tables at compile time, one from code page 1251 to 866 and one back,
 * then converts text by replacing each byte with its table entry, so the length never changes. The
 * copying forms copy their input and run the in-place forms on the copy.
 */
#include "record_text/code_pages.h"

#include <array>

namespace tovrin {

namespace {

using Table = std::array<unsigned char, 256>;

constexpr Table MakeWinToDos()
{
    Table t{};
    for (int b = 0; b < 256; ++b) {
        int out = b;
        if (b == 0xA8)
            out = 0xF0;  // Ё
        else if (b == 0xB8)
            out = 0xF1;  // ё
        else if (b >= 0xC0 && b <= 0xEF)
            out = b - 0x40;  // А..Я, а..п
        else if (b >= 0xF0)
            out = b - 0x10;  // р..я
        t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(out);
    }
    return t;
}

// Not an exact inverse of MakeWinToDos: a zero byte stays zero going to 866, but becomes 0x20
// coming back, so a round trip turns it into a space.
constexpr Table MakeDosToWin()
{
    Table t{};
    for (int b = 0; b < 256; ++b) {
        int out = b;
        if (b == 0x00)
            out = 0x20;
        else if (b >= 0x80 && b <= 0xAF)
            out = b + 0x40;  // А..Я, а..п
        else if (b >= 0xE0 && b <= 0xEF)
            out = b + 0x10;  // р..я
        else if (b == 0xF0)
            out = 0xA8;  // Ё
        else if (b == 0xF1)
            out = 0xB8;  // ё
        else if (b == 0xFF)
            out = 0xA9;
        t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(out);
    }
    return t;
}

constexpr Table kWinToDos = MakeWinToDos();
constexpr Table kDosToWin = MakeDosToWin();

void Translate(std::string& text, const Table& table)
{
    // The cast to unsigned char keeps bytes above 127 from giving a negative index when char is
    // signed.
    for (char& c : text)
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
}

}  // namespace

void WinToDosInPlace(std::string& text) { Translate(text, kWinToDos); }
void DosToWinInPlace(std::string& text) { Translate(text, kDosToWin); }

std::string WinToDos(std::string_view text)
{
    std::string out(text);
    WinToDosInPlace(out);
    return out;
}

std::string DosToWin(std::string_view text)
{
    std::string out(text);
    DosToWinInPlace(out);
    return out;
}

}  // namespace tovrin
