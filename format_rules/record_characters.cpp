#include "format_rules/record_characters.h"

#include <algorithm>
#include <array>

namespace tovrin::record_characters {

std::size_t FirstInvalid(std::string_view text)
{
    const auto found =
        std::find_if(text.begin(), text.end(), [](char c) { return InvalidByte(static_cast<unsigned char>(c)); });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

namespace {

// Latin letters and the lower-case letters of code page 866 (а–п 0xA0–0xAF, р–я 0xE0–0xEF,
// ё 0xF1), by byte.
constexpr std::array<bool, 256> kNotCapital = [] {
    std::array<bool, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[static_cast<std::size_t>(b)] = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')
            || (b >= 0xA0 && b <= 0xAF) || (b >= 0xE0 && b <= 0xEF) || b == 0xF1;
    return table;
}();

}  // namespace

bool NameNotInCapitals(std::string_view cp866)
{
    return std::any_of(cp866.begin(), cp866.end(), [](char c) { return kNotCapital[static_cast<unsigned char>(c)]; });
}

}  // namespace tovrin::record_characters
