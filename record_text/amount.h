#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

// An amount exactly as written: value = sign * digits * 10^exponent.
struct DecimalAmount {
    bool negative = false;
    std::string digits;         // without leading zeros; empty means zero
    std::int64_t exponent = 0;  // saturated for absurd exponents
};

// Parses an amount: optional spaces, optional sign, digits with at most one point and at
// least one digit, an optional exponent (E or e, optional sign, digits), optional spaces,
// and nothing else. Nullopt for anything else.
std::optional<DecimalAmount> ParseAmount(std::string_view text);

// total + amount * 10000, rounded to a whole count of ten-thousandths, halves to even.
// Nullopt when the result leaves the signed 64-bit range.
std::optional<std::int64_t> AddToTotal(std::int64_t total, const DecimalAmount& amount);

enum class AddResult { Added, NotANumber, OutOfRange };

// Parses `text` as an amount and adds it to `total` as AddToTotal does; plain amounts with
// at most four decimals take a quick exact path.
AddResult AddAmountText(std::int64_t& total, std::string_view text);

// A count of ten-thousandths in fixed notation with two decimals, rounded halves to even:
// "12.50", "0.00", "-3.00". A negative value that rounds to zero is "0.00".
std::string FormatTotal(std::int64_t tenThousandths);

}  // namespace tovrin
