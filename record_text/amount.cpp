#include "record_text/amount.h"

#include "record_text/eight_digits.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace tovrin {

namespace {

// A GCC and Clang extension; __extension__ keeps -Wpedantic quiet about it.
__extension__ typedef __int128 Int128;

// An exponent is kept up to this bound, far beyond the count of digits any line can hold,
// so that a long fraction can never outweigh a saturated exponent.
constexpr std::int64_t kExponentLimit = std::int64_t{1} << 59;  // times ten still fits

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// How a discarded fraction compares with one half.
enum class Fraction { Zero, BelowHalf, Half, AboveHalf };

Int128 RoundHalfEven(Int128 floorValue, Fraction fraction)
{
    switch (fraction) {
    case Fraction::Zero:
    case Fraction::BelowHalf:
        return floorValue;
    case Fraction::AboveHalf:
        return floorValue + 1;
    case Fraction::Half:
        return (floorValue % 2 == 0) ? floorValue : floorValue + 1;
    }
    return floorValue;
}

Fraction Classify(std::string_view dropped)
{
    if (dropped.empty())
        return Fraction::Zero;
    const bool restZero = dropped.find_first_not_of('0', 1) == std::string_view::npos;
    if (dropped[0] > '5')
        return Fraction::AboveHalf;
    if (dropped[0] == '5')
        return restZero ? Fraction::Half : Fraction::AboveHalf;
    if (dropped[0] == '0' && restZero)
        return Fraction::Zero;
    return Fraction::BelowHalf;
}

}  // namespace

std::optional<DecimalAmount> ParseAmount(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    DecimalAmount amount;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        amount.negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    std::int64_t fractionDigits = 0;
    bool point = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (!(digits.empty() && c == '0'))
                digits.push_back(c);
            if (point)
                ++fractionDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i >= n || !IsDigit(text[i]))
            return std::nullopt;
        for (; i < n && IsDigit(text[i]); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;
    amount.digits = std::move(digits);
    amount.exponent = exponent - fractionDigits;
    return amount;
}

std::optional<std::int64_t> AddToTotal(std::int64_t total, const DecimalAmount& amount)
{
    if (amount.digits.empty())
        return total;
    // amount * 10000 = digits * 10^scale
    const std::int64_t scale = amount.exponent + 4;
    constexpr Int128 kLimit = static_cast<Int128>(1) << 100;  // far outside int64, safe in int128
    Int128 whole = 0;
    Fraction fraction = Fraction::Zero;
    if (scale >= 0) {
        if (static_cast<std::int64_t>(amount.digits.size()) + scale > 30)
            return std::nullopt;
        for (char c : amount.digits)
            whole = whole * 10 + (c - '0');
        for (std::int64_t k = 0; k < scale; ++k)
            whole *= 10;
    } else {
        const std::int64_t drop = -scale;
        const std::int64_t keep = static_cast<std::int64_t>(amount.digits.size()) - drop;
        if (keep > 30)
            return std::nullopt;
        if (keep > 0) {
            for (std::int64_t k = 0; k < keep; ++k)
                whole = whole * 10 + (amount.digits[static_cast<std::size_t>(k)] - '0');
            fraction = Classify(std::string_view(amount.digits).substr(static_cast<std::size_t>(keep)));
        } else if (keep == 0) {
            fraction = Classify(amount.digits);
        } else {
            fraction = Fraction::BelowHalf;  // leading zeros after the point: below one half
        }
    }
    if (whole > kLimit)
        return std::nullopt;
    // Work with floor semantics so that halves go to the even neighbour of the sum.
    Int128 floorValue = amount.negative ? -whole : whole;
    if (amount.negative && fraction != Fraction::Zero) {
        floorValue -= 1;
        if (fraction == Fraction::BelowHalf)
            fraction = Fraction::AboveHalf;
        else if (fraction == Fraction::AboveHalf)
            fraction = Fraction::BelowHalf;
    }
    const Int128 sum = RoundHalfEven(static_cast<Int128>(total) + floorValue, fraction);
    if (sum > std::numeric_limits<std::int64_t>::max() || sum < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return static_cast<std::int64_t>(sum);
}

namespace {

// The value of a decimal digit, or a value above 9 for any other byte.
unsigned DigitOf(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'}; }

// [sign] digits [. up to four digits], at most 14 whole digits: exact in ten-thousandths.
std::optional<std::int64_t> ParsePlainAmount(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    std::size_t whole = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++whole) {
        if (whole == 14)
            return std::nullopt;  // longer numbers take the general path
        value = value * 10 + (text[i] - '0');
    }
    if (whole == 0)
        return std::nullopt;
    int decimals = 0;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]) && decimals < 4; ++i, ++decimals)
            value = value * 10 + (text[i] - '0');
    }
    if (i != text.size())
        return std::nullopt;
    for (; decimals < 4; ++decimals)
        value *= 10;
    return negative ? -value : value;
}

// The form nearly every amount of a record has, "503723.92": one to eight whole digits, a
// point and two decimals, no sign. The whole digits are read as one word, padded with zeros
// in front. nullopt for any other form, which the other paths read.
std::optional<std::int64_t> ParseCommonAmount(std::string_view text)
{
    if constexpr (std::endian::native != std::endian::little)
        return std::nullopt;
    constexpr std::size_t kWholeDigits = 8;
    const std::size_t size = text.size();
    if (size < 4 || size > kWholeDigits + 3 || text[size - 3] != '.')
        return std::nullopt;
    const unsigned tenths = DigitOf(text[size - 2]);
    const unsigned hundredths = DigitOf(text[size - 1]);
    if (tenths > 9 || hundredths > 9)
        return std::nullopt;
    char padded[kWholeDigits];
    std::memset(padded, '0', sizeof padded);
    const std::size_t whole = size - 3;
    std::memcpy(padded + kWholeDigits - whole, text.data(), whole);
    std::uint64_t word = 0;
    std::memcpy(&word, padded, sizeof word);
    const std::optional<std::uint32_t> value = EightDigits(word);
    if (!value)
        return std::nullopt;
    return (static_cast<std::int64_t>(*value) * 100 + std::int64_t{tenths} * 10 + hundredths) * 100;
}

}  // namespace

AddResult AddAmountText(std::int64_t& total, std::string_view text)
{
    std::optional<std::int64_t> plain = ParseCommonAmount(text);
    if (!plain)
        plain = ParsePlainAmount(text);
    if (plain) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(total, *plain, &sum))
            return AddResult::OutOfRange;
        total = sum;
        return AddResult::Added;
    }
    const std::optional<DecimalAmount> amount = ParseAmount(text);
    if (!amount)
        return AddResult::NotANumber;
    const std::optional<std::int64_t> sum = AddToTotal(total, *amount);
    if (!sum)
        return AddResult::OutOfRange;
    total = *sum;
    return AddResult::Added;
}

std::string FormatTotal(std::int64_t tenThousandths)
{
    const bool negative = tenThousandths < 0;
    // Magnitude in 128 bits: the minimum of int64 has no positive counterpart.
    Int128 magnitude = negative ? -static_cast<Int128>(tenThousandths) : static_cast<Int128>(tenThousandths);
    Int128 hundredths = magnitude / 100;
    const Int128 rest = magnitude % 100;
    if (rest > 50 || (rest == 50 && hundredths % 2 != 0))
        ++hundredths;
    std::string digits;
    Int128 value = hundredths;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value > 0);
    while (digits.size() < 3)
        digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - 2, '.');
    if (negative && hundredths != 0)
        digits.insert(digits.begin(), '-');
    return digits;
}

}  // namespace tovrin
