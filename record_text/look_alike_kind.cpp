#include "record_text/look_alike_kind.h"

#include "record_text/utf8.h"

#include <array>
#include <cstdint>
#include <utility>

namespace tovrin {

namespace {

// Longest field 1 looked at: a kind with a few blanks and quotes around it.
constexpr std::size_t kLongestField = 64;

using Folding = std::array<unsigned char, 256>;

// Latin look-alikes, capital and small, of А В Е К М Н О Р С Т У Х, as capital code page
// 866 letters.
constexpr void FoldLatin(Folding& table)
{
    constexpr std::array<std::pair<char, unsigned char>, 12> kCapitals{{{'A', 0x80},
                                                                        {'B', 0x82},
                                                                        {'E', 0x85},
                                                                        {'K', 0x8A},
                                                                        {'M', 0x8C},
                                                                        {'H', 0x8D},
                                                                        {'O', 0x8E},
                                                                        {'P', 0x90},
                                                                        {'C', 0x91},
                                                                        {'T', 0x92},
                                                                        {'Y', 0x93},
                                                                        {'X', 0x95}}};
    for (const auto& [latin, cyrillic] : kCapitals) {
        table[static_cast<unsigned char>(latin)] = cyrillic;
        table[static_cast<unsigned char>(latin - 'A' + 'a')] = cyrillic;
    }
}

// The capital code page 866 letter a byte of code page 866 reads as: small Cyrillic
// letters and the Latin look-alikes mapped, every other byte as it is.
constexpr Folding MakeFolding866()
{
    Folding table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = static_cast<unsigned char>(b);
    for (unsigned b = 0xA0; b <= 0xAF; ++b)  // а … п
        table[b] = static_cast<unsigned char>(b - 0x20);
    for (unsigned b = 0xE0; b <= 0xEF; ++b)  // р … я
        table[b] = static_cast<unsigned char>(b - 0x50);
    table[0xF1] = 0xF0;  // ё
    FoldLatin(table);
    return table;
}

// The same for a byte of code page 1251; bytes above 127 that are no letter there match
// nothing (0).
constexpr Folding MakeFolding1251()
{
    Folding table{};
    for (std::size_t b = 0; b < 0x80; ++b)
        table[b] = static_cast<unsigned char>(b);
    for (unsigned b = 0xC0; b <= 0xDF; ++b)  // А … Я
        table[b] = static_cast<unsigned char>(b - 0x40);
    for (unsigned b = 0xE0; b <= 0xFF; ++b)  // а … я
        table[b] = static_cast<unsigned char>(b - 0x60);
    table[0xA8] = 0xF0;  // Ё
    table[0xB8] = 0xF0;  // ё
    FoldLatin(table);
    return table;
}

constexpr Folding kFolding866 = MakeFolding866();
constexpr Folding kFolding1251 = MakeFolding1251();

// Blanks, quotes, and control bytes (an escape or a DEL an editor left): what stands around a
// kind without being part of it.
bool IsTrimmed(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return c == ' ' || c == '"' || c == '\xFF' || b < 0x20 || b == 0x7F;
}

// A UTF-8 byte-order mark that an editor put before the kind.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool Folds(std::string_view field, std::string_view kind, const Folding& table)
{
    if (field.size() != kind.size())
        return false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (table[static_cast<unsigned char>(field[i])] != static_cast<unsigned char>(kind[i]))
            return false;
    }
    return true;
}

// The capital code page 866 letter of the Cyrillic letter U+0400 + `low`; 0 for none.
unsigned char CapitalOf(unsigned low)
{
    if (low >= 0x10 && low <= 0x2F)  // А … Я
        return static_cast<unsigned char>(0x80 + low - 0x10);
    if (low >= 0x30 && low <= 0x4F)  // а … я
        return static_cast<unsigned char>(0x80 + low - 0x30);
    if (low == 0x01 || low == 0x51)  // Ё ё
        return 0xF0;
    return 0;
}

// Cyrillic letters in UTF-8 (two bytes, D0 or D1 first), the rest as in code page 866.
bool FoldsUtf8(std::string_view field, std::string_view kind)
{
    std::size_t k = 0;
    for (std::size_t i = 0; i < field.size(); ++i, ++k) {
        if (k == kind.size())
            return false;
        const auto b = static_cast<unsigned char>(field[i]);
        unsigned char letter = kFolding866[b];
        if (b >= 0x80) {
            if ((b != 0xD0 && b != 0xD1) || i + 1 == field.size())
                return false;
            const auto next = static_cast<unsigned char>(field[++i]);
            if (!IsUtf8Continuation(next))
                return false;
            letter = CapitalOf(static_cast<unsigned>((b & 0x1F) << 6 | (next & 0x3F)) - 0x400);
        }
        if (letter != static_cast<unsigned char>(kind[k]))
            return false;
    }
    return k == kind.size();
}

}  // namespace

KindLook LookAlikeKind(std::string_view line, std::string_view kind)
{
    line = line.substr(0, kLongestField + 1);  // a long line without a comma is not read through
    std::string_view field = line.substr(0, line.find(','));
    if (field.size() > kLongestField)
        return KindLook::No;
    while (!field.empty() && (IsTrimmed(field.front()) || field.starts_with(kUtf8Mark)))
        field.remove_prefix(IsTrimmed(field.front()) ? 1 : kUtf8Mark.size());
    while (!field.empty() && IsTrimmed(field.back()))
        field.remove_suffix(1);
    if (Folds(field, kind, kFolding866))
        return KindLook::Cp866;
    if (Folds(field, kind, kFolding1251))
        return KindLook::Cp1251;
    if (field.size() > kind.size() && FoldsUtf8(field, kind))
        return KindLook::Utf8;
    return KindLook::No;
}

}  // namespace tovrin
