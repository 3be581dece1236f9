#pragma once

#include "record_text/eight_digits.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// The values of record fields as the rules compare them.
namespace tovrin::record_check {

// An amount of the record format, -?d{1,15} with an optional point and one or two decimals,
// in kopecks; nothing for any other text.
std::optional<std::int64_t> ParseKopecks(std::string_view text);
// The amount that starts at `p`, read in place up to its comma or `end` as ParseKopecks reads
// a field; false for anything else, an empty field included. On success `p` stands on the
// comma, at `end`, or on a CR: a line read in place from the reader's block ends there (a line
// given as a view never holds one). Inline: it runs for nearly every amount of a file.
[[gnu::always_inline]] inline bool ReadKopecks(const char*& p, const char* end, std::int64_t& kopecks)
{
    const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - 48U; };
    if constexpr (std::endian::native == std::endian::little) {
        // The form nearly every amount has, "17173.77" (one to seven whole digits, a point and
        // two decimals), with its whole digits read as one word; any other form below.
        constexpr std::uint64_t kEveryByte = 0x0101010101010101;
        if (end - p >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            const std::uint64_t nonDigits = NonDigitBytes(word);
            const auto whole = static_cast<unsigned>(std::countr_zero(nonDigits)) / 8;  // 8: no non-digit
            const char* const point = p + whole;
            if (whole >= 1 && whole <= 7 && end - point >= 3 && *point == '.' && digit(point[1]) <= 9
                && digit(point[2]) <= 9 && (end - point == 3 || point[3] == ',' || point[3] == '\r')) {
                const std::uint64_t values = (word - kEveryByte * 0x30) << (std::size_t{8} * (8 - whole));
                kopecks = static_cast<std::int64_t>(EightDigitValues(values)) * 100 + std::int64_t{digit(point[1])} * 10
                    + digit(point[2]);
                p = point + 3;
                return true;
            }
        }
    }
    const char* q = p;
    const bool negative = q != end && *q == '-';
    q += negative ? 1 : 0;
    const char* const digits = q;
    // Up to 16 digits are read: a 16th means too many roubles.
    const char* const limit = end - q > 16 ? q + 16 : end;
    std::int64_t roubles = 0;
    for (unsigned d = 0; q != limit && (d = digit(*q)) <= 9; ++q)
        roubles = roubles * 10 + d;
    if (q == digits || q - digits > 15)
        return false;
    unsigned cents = 0;
    if (q != end && *q == '.') {
        // A point and one or two digits: ".5" is fifty kopecks.
        if (end - q < 2 || digit(q[1]) > 9)
            return false;
        cents = digit(q[1]) * 10;
        q += 2;
        if (q != end && digit(*q) <= 9)
            cents += digit(*q++);
    }
    if (q != end && *q != ',' && *q != '\r')
        return false;
    const std::int64_t value = roubles * 100 + cents;
    kopecks = negative ? -value : value;
    p = q;
    return true;
}

// Kopecks as the file writes them: "-12.05".
std::string FormatKopecks(std::int64_t kopecks);

// A date "ДД.ММ.ГГГГ" between quotes as YYYYMMDD; nothing when the form is wrong or the day
// does not exist. `formOk` tells the two apart.
// Inline: it runs for every date of a file.
inline std::optional<int> ParseDate(std::string_view field, bool& formOk)
{
    const auto digit = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(field[i])) - 48U; };
    formOk = field.size() == 12 && field.front() == '"' && field.back() == '"' && field[3] == '.' && field[6] == '.'
        && digit(1) <= 9 && digit(2) <= 9 && digit(4) <= 9 && digit(5) <= 9 && digit(7) <= 9 && digit(8) <= 9
        && digit(9) <= 9 && digit(10) <= 9;
    if (!formOk)
        return std::nullopt;
    const auto day = static_cast<int>(digit(1) * 10 + digit(2));
    const auto month = static_cast<int>(digit(4) * 10 + digit(5));
    const auto year = static_cast<int>(digit(7) * 1000 + digit(8) * 100 + digit(9) * 10 + digit(10));
    constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > kDays[static_cast<std::size_t>(month - 1)]
        || (month == 2 && day == 29 && !leap))
        return std::nullopt;
    return year * 10000 + month * 100 + day;
}
// YYYYMMDD as ДД.ММ.ГГГГ.
std::string FormatDate(int date);

// Digits only (a count, a code, a year), at most 18 of them.
std::optional<long long> ParseCount(std::string_view text);

// "NNN-NNN-NNN NN" without its quotes: the shape of an insurance number.
bool InsuranceShaped(std::string_view number);

// The text between the quotes of a quoted field; nothing when it is not quoted or holds a
// quote inside.
std::optional<std::string_view> Unquoted(std::string_view field);

// The months a reporting period code covers (the quarter marks of the inventory form):
// 0 the year, 1 three quarters, 2 a half-year, 3 to 9 other quarters. False for another code.
bool PeriodMonths(long long code, int& firstMonth, int& lastMonth);

}  // namespace tovrin::record_check
