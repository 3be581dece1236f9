/*
 * Scans field text byte by byte. FirstInvalid finds where the first byte barred by InvalidByte
 * sits. NameNotInCapitals reports a name that holds any Latin letter or any code page 866
 * lower-case Cyrillic letter.
 */
#include "format_rules/record_characters.h"

#include <algorithm>

namespace tovrin::record_characters {

std::size_t FirstInvalid(std::string_view text)
{
    const auto found =
        std::find_if(text.begin(), text.end(), [](char c) { return InvalidByte(static_cast<unsigned char>(c)); });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

bool NameNotInCapitals(std::string_view cp866)
{
    return std::any_of(cp866.begin(), cp866.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Latin letters count in either case, because a name must be in Cyrillic capitals only.
        const bool latin = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        // Code page 866: а–п 0xA0–0xAF, р–я 0xE0–0xEF, ё 0xF1.
        const bool lower = (byte >= 0xA0 && byte <= 0xAF) || (byte >= 0xE0 && byte <= 0xEF) || byte == 0xF1;
        return latin || lower;
    });
}

}  // namespace tovrin::record_characters
