#pragma once

#include "record_check/field_values.h"
#include "record_check/line_judge.h"
#include "record_check/split_line.h"
#include "record_check/stated_value.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

// Field access shared by the rules of PackCheck: the same for a line judged sound in one pass
// (LineJudge) and for one split for the full check (SplitLine), so that every rule is written
// once for both.
namespace tovrin::record_check::pack_fields {

inline constexpr std::int64_t kRouble = 100;  // the fund's tolerance for a total, in kopecks
inline constexpr long long kFirstYear = 1990;
inline constexpr long long kLastYear = 2099;
inline constexpr long long kMaxSubLines = 10;
inline constexpr long long kMaxMonthLines = 12;  // НЧСЛ under a record, ОБЩС under a summary
// A sum of the records this large might overflow when the sums of two parts are added.
inline constexpr std::int64_t kLargeSum = std::int64_t{1} << 62;

inline bool AddOverflows(std::int64_t& total, std::int64_t amount)
{
    return __builtin_add_overflow(total, amount, &total);
}

inline bool ReasonableYear(long long year) { return year >= kFirstYear && year <= kLastYear; }

// A count, code or year in field k, an amount and a date: read by the judge already, or from
// the split line.
inline std::optional<long long> NumberAt(const SplitLine& fields, int k) { return ParseCount(fields.Field(k)); }
inline std::optional<long long> NumberAt(const LineJudge& fields, int k) { return fields.Number(k); }
inline std::optional<std::int64_t> AmountAt(const SplitLine& fields, int k) { return ParseKopecks(fields.Field(k)); }
inline std::optional<std::int64_t> AmountAt(const LineJudge& fields, int k) { return fields.Amount(k); }
inline std::optional<int> DateAt(const SplitLine& fields, int k)
{
    bool formOk = false;
    return ParseDate(fields.Field(k), formOk);
}
inline std::optional<int> DateAt(const LineJudge& fields, int k) { return fields.Date(k); }

template <class Fields>
Declared DeclaredAt(const Fields& fields, const line_layouts::LineLayout& layout, line_layouts::Role role,
                    long long number)
{
    return StatedAt<long long>(fields, layout, role, number,
                               [](const Fields& line, int k) { return NumberAt(line, k); });
}

template <class Fields>
Written WrittenAt(const Fields& fields, const line_layouts::LineLayout& layout, line_layouts::Role role,
                  long long number)
{
    return StatedAt<std::int64_t>(fields, layout, role, number,
                                  [](const Fields& line, int k) { return AmountAt(line, k); });
}

// The line judged in one pass when it has its layout's number of fields, else split for the
// full check (which tells the wrong count).
template <class Check> void WithFields(LineJudge& judge, std::string_view line, Check check)
{
    if (judge.Judge(line))
        check(std::as_const(judge));
    else
        check(SplitLine(line));
}

}  // namespace tovrin::record_check::pack_fields
