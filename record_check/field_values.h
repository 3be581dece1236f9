#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The values of record fields as the rules compare them.
namespace tovrin::record_check {

// An amount of the record format, -?d{1,15} with an optional point and one or two decimals,
// in kopecks; nothing for any other text.
std::optional<std::int64_t> ParseKopecks(std::string_view text);
// Kopecks as the file writes them: "-12.05".
std::string FormatKopecks(std::int64_t kopecks);

// A date "ДД.ММ.ГГГГ" between quotes as YYYYMMDD; nothing when the form is wrong or the day
// does not exist. `formOk` tells the two apart.
std::optional<int> ParseDate(std::string_view field, bool& formOk);
// YYYYMMDD as ДД.ММ.ГГГГ.
std::string FormatDate(int date);

// Digits only (a count, a code, a year), at most 18 of them.
std::optional<long long> ParseCount(std::string_view text);

// The text between the quotes of a quoted field; nothing when it is not quoted or holds a
// quote inside.
std::optional<std::string_view> Unquoted(std::string_view field);

// The months a reporting period code covers (the quarter marks of the inventory form):
// 0 the year, 1 three quarters, 2 a half-year, 3 to 9 other quarters. False for another code.
bool PeriodMonths(long long code, int& firstMonth, int& lastMonth);

}  // namespace tovrin::record_check
