#include "record_text/encoding_guess.h"

#include "record_text/utf8.h"

#include <cstddef>

namespace tovrin {

namespace {

// Letters it takes before a guess is made.
constexpr int kEnoughLetters = 4;

// True when every byte above 127 belongs to a valid UTF-8 sequence (a sequence cut off by
// the end of the text counts as valid), and at least kEnoughLetters are Cyrillic letters.
bool LooksLikeUtf8Cyrillic(std::string_view text)
{
    int cyrillic = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8Length(lead);
        if (length == 0)
            return false;
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            if (!IsUtf8Continuation(static_cast<unsigned char>(text[i + k])))
                return false;
        }
        if (length == 2 && (lead == 0xD0 || lead == 0xD1))
            ++cyrillic;
        i += length;
    }
    return cyrillic >= kEnoughLetters;
}

// Capital letters of code page 1251 (C0–DF) are box drawing in code page 866; record text
// has none. At least half of the bytes above 127 being such bytes is taken for 1251 text.
bool LooksLikeCp1251Cyrillic(std::string_view text)
{
    int high = 0;
    int box = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            continue;
        ++high;
        if (b >= 0xC0 && b <= 0xDF)
            ++box;
    }
    return box >= kEnoughLetters && 2 * box >= high;
}

}  // namespace

ForeignEncoding GuessForeignEncoding(std::string_view text)
{
    if (LooksLikeUtf8Cyrillic(text))
        return ForeignEncoding::Utf8;
    if (LooksLikeCp1251Cyrillic(text))
        return ForeignEncoding::Cp1251;
    return ForeignEncoding::None;
}

}  // namespace tovrin
