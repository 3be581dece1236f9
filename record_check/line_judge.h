#pragma once

#include "format_rules/line_layouts.h"
#include "record_check/field_values.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin::record_check {

// A line judged against its layout in one pass over its bytes: cut at the commas while each
// field is read in place (digits, amounts and dates without a copy, nothing allocated). It
// tells which fields are doubtful: those in which the full form check (CheckFieldForm) may find
// something; every other field is sound for certain. Nearly every field of a file is sound, so
// the form check runs only for the few others.
class LineJudge {
public:
    static constexpr int kMaxFields = 40;

    LineJudge() = default;
    explicit LineJudge(const line_layouts::LineLayout& layout);

    // True when `line` has exactly the layout's number of fields (else the line is to be split
    // and checked in full); Doubtful() then names the fields to look at closer. Field 1, the
    // kind, is the caller's and always sound here.
    bool Judge(std::string_view line);
    // Bit k - 1 for each doubtful field k of the line last judged.
    std::uint64_t Doubtful() const { return doubtful_; }
    bool Sound(int k) const { return (doubtful_ >> (k - 1) & 1U) == 0; }

    // The layout's number of fields: the count of every line judged sound.
    int Count() const { return static_cast<int>(rules_.size()); }
    // Of the line last judged sound: field k (1..FieldCount) and the column where it starts.
    // Empty, and column 1, for a k outside the layout, as a split line gives them.
    std::string_view Field(int k) const
    {
        if (k < 1 || k > Count())
            return {};
        const auto i = static_cast<std::size_t>(k - 1);
        return {line_ + starts_[i], static_cast<std::size_t>(starts_[i + 1] - starts_[i] - 1)};
    }
    int Column(int k) const
    {
        return k >= 1 && k <= Count() ? static_cast<int>(starts_[static_cast<std::size_t>(k - 1)]) + 1 : 1;
    }
    // Field k as ParseKopecks reads it: a sound amount field was read while judging.
    std::optional<std::int64_t> Amount(int k) const
    {
        if (!Read(k, line_layouts::FieldType::Amount))
            return ParseKopecks(Field(k));
        return Field(k).empty() ? std::nullopt : std::optional<std::int64_t>(values_[static_cast<std::size_t>(k - 1)]);
    }
    // Field k as ParseDate reads it (YYYYMMDD): a sound date field was read while judging.
    std::optional<int> Date(int k) const
    {
        bool formOk = false;
        if (!Read(k, line_layouts::FieldType::Date))
            return ParseDate(Field(k), formOk);
        return static_cast<int>(values_[static_cast<std::size_t>(k - 1)]);
    }
    // Field k as ParseCount reads it (a count, a code, a year).
    std::optional<long long> Number(int k) const
    {
        if (!Read(k, line_layouts::FieldType::Number))
            return ParseCount(Field(k));
        return Field(k).empty() ? std::nullopt : std::optional<long long>(values_[static_cast<std::size_t>(k - 1)]);
    }

private:
    // A field's rule, as the judge reads it: the layout's entry in a few bytes.
    struct Rule {
        line_layouts::FieldType Type = line_layouts::FieldType::Any;
        bool Required = false;
        unsigned MaxLength = 0;                             // 0: any
        const std::vector<std::string>* Allowed = nullptr;  // as the file holds them; nullptr: any
    };

    static bool FieldSound(const Rule& rule, const char* p, const char* end, const char*& fieldEnd,
                           std::int64_t& value);
    // Field k is a sound field of `type`: its value was read while judging.
    bool Read(int k, line_layouts::FieldType type) const
    {
        return k >= 1 && k <= Count() && Sound(k) && rules_[static_cast<std::size_t>(k - 1)].Type == type;
    }

    std::vector<Rule> rules_;  // rules_[k - 1] for field k
    const char* line_ = nullptr;
    std::array<unsigned, kMaxFields + 1> starts_{};
    std::array<std::int64_t, kMaxFields> values_{};  // of the sound number, amount and date fields
    std::uint64_t doubtful_ = 0;
};

}  // namespace tovrin::record_check
