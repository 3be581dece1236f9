#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tovrin {

// A whole number written as an optional sign and decimal digits, nothing else (no blanks,
// quotes or points); nothing for any other text or one out of range.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);

}  // namespace tovrin
