#include "record_text/look_alike_kind.h"

#include <array>
#include <utility>

namespace tovrin {

namespace {

// Longest field 1 looked at: a kind with a few blanks and quotes around it.
constexpr std::size_t kLongestField = 64;

// The capital code page 866 letter a byte reads as: small Cyrillic letters and the Latin
// letters that look like Cyrillic ones mapped, every other byte as it is.
constexpr std::array<unsigned char, 256> MakeFolding()
{
    std::array<unsigned char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = static_cast<unsigned char>(b);
    for (unsigned b = 0xA0; b <= 0xAF; ++b)  // а … п
        table[b] = static_cast<unsigned char>(b - 0x20);
    for (unsigned b = 0xE0; b <= 0xEF; ++b)  // р … я
        table[b] = static_cast<unsigned char>(b - 0x50);
    table[0xF1] = 0xF0;  // ё
    // Latin look-alikes, capital and small, of А В Е К М Н О Р С Т У Х.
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
    return table;
}

constexpr std::array<unsigned char, 256> kFolding = MakeFolding();

bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '"'; }

}  // namespace

bool LooksLikeKind(std::string_view line, std::string_view kind)
{
    line = line.substr(0, kLongestField + 1);  // a long line without a comma is not read through
    std::string_view field = line.substr(0, line.find(','));
    if (field.size() > kLongestField)
        return false;
    while (!field.empty() && IsTrimmed(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && IsTrimmed(field.back()))
        field.remove_suffix(1);
    if (field.size() != kind.size())
        return false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (kFolding[static_cast<unsigned char>(field[i])] != static_cast<unsigned char>(kind[i]))
            return false;
    }
    return true;
}

}  // namespace tovrin
