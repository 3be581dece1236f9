/*
 * Parses and formats the scalar values of record fields: amounts in kopecks, dates held as
 * YYYYMMDD integers, digit-only counts, the shape of an insurance number, quoted text and
 * reporting-period codes. The functions share no state and read their string_view in place. Only
 * the formatters build a std::string. A parser returns std::nullopt, or false, for any text
 * outside its exact form, never a partial value.
 */
#include "record_check/field_values.h"

#include <array>
#include <cstdio>

namespace tovrin::record_check {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int64_t> ParseKopecks(std::string_view text)
{
    // One pass over the bytes in place: it runs for every amount of the file.
    const char* p = text.data();
    const char* const end = p + text.size();
    // The sign is taken before the digits. A lone "-" leaves no digits and is rejected below.
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    const char* const digits = p;
    // Up to 16 digits are read: a 16th means too many roubles.
    const char* const limit = end - p > 16 ? p + 16 : end;
    std::int64_t value = 0;
    for (; p != limit; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - 48U;  // '0'
        if (digit > 9)
            break;
        value = value * 10 + digit;
    }
    // Rejects an empty digit run, as in "" or "-.5", and a 16th digit.
    if (p == digits || p - digits > 15)
        return std::nullopt;
    int cents = 0;
    if (p != end) {
        // A point and one or two digits: ".5" is fifty kopecks.
        const auto rest = end - p;
        // `rest` counts the point: 2 for ".5", 3 for ".05". A bare trailing "." or any other byte
        // fails.
        if (*p != '.' || rest < 2 || rest > 3 || !IsDigit(p[1]) || (rest == 3 && !IsDigit(p[2])))
            return std::nullopt;
        cents = (p[1] - '0') * 10 + (rest == 3 ? p[2] - '0' : 0);
    }
    value = value * 100 + cents;
    // Traced for "-12.5": value 12 and cents 50 give 1250, returned as -1250.
    return negative ? -value : value;
}

std::string FormatKopecks(std::int64_t kopecks)
{
    const bool negative = kopecks < 0;
    // The magnitude as unsigned: the most negative value has no positive twin.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(kopecks) : static_cast<std::uint64_t>(kopecks);
    std::array<char, 32> cents{};
    // The remainder is padded to two digits: 1205 gives "12" and "05".
    std::snprintf(cents.data(), cents.size(), "%02u", static_cast<unsigned>(magnitude % 100));
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + cents.data();
}

std::string FormatDate(int date)
{
    std::array<char, 16> text{};
    // Day, month and year are cut from the low, middle and high digits. Nothing checks that the
    // day exists.
    std::snprintf(text.data(), text.size(), "%02d.%02d.%04d", date % 100, date / 100 % 100, date / 10000);
    return text.data();
}

std::optional<long long> ParseCount(std::string_view text)
{
    // At most 18 digits keeps the value below 10^18, under the long long maximum, so the loop
    // cannot overflow.
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned char>(c) - 48U;  // '0'
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

bool InsuranceShaped(std::string_view number)
{
    if (number.size() != 14)
        return false;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        // Positions 3 and 7 must hold '-' and position 11 a space. Every other position must hold
        // a digit.
        const bool ok = i == 3 || i == 7 ? c == '-' : i == 11 ? c == ' ' : IsDigit(c);
        if (!ok)
            return false;
    }
    return true;
}

std::optional<std::string_view> Unquoted(std::string_view field)
{
    if (field.size() < 2 || field.front() != '"' || field.back() != '"')
        return std::nullopt;
    const std::string_view inner = field.substr(1, field.size() - 2);
    // A field of just two quotes gives an empty view, not nothing.
    if (inner.find('"') != std::string_view::npos)
        return std::nullopt;
    return inner;
}

bool PeriodMonths(long long code, int& firstMonth, int& lastMonth)
{
    // The first and the last quarter each code marks.
    static constexpr std::array<std::array<int, 2>, 10> kQuarters = {
        {{1, 4}, {1, 3}, {1, 2}, {2, 3}, {3, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {2, 4}}};
    if (code < 0 || code > 9)
        return false;
    const auto& quarters = kQuarters[static_cast<std::size_t>(code)];
    // Quarter q covers months 3q-2 to 3q, so code 3 marks quarters 2 to 3, which are months 4 to
    // 9.
    firstMonth = quarters[0] * 3 - 2;
    lastMonth = quarters[1] * 3;
    return true;
}

}  // namespace tovrin::record_check
