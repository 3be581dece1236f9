#pragma once

#include "format_rules/line_layouts.h"
#include "record_check/finding.h"

#include <array>
#include <string_view>

namespace tovrin::record_check {

// One line of a pack as the check cut it, handed to a PackObserver: its number, the layout it
// was read by and its fields in code page 866 as the file holds them (quotes included).
class ObservedLine {
public:
    static constexpr int kKept = 40;  // no line of a pack has more fields

    // From the check's own split of the line (SplitLine or LineJudge).
    template <class Fields>
    ObservedLine(const Fields& fields, const line_layouts::LineLayout& layout, long long number)
        : layout_(&layout), number_(number), count_(fields.Count() < kKept ? fields.Count() : kKept)
    {
        for (int k = 1; k <= count_; ++k) {
            fields_[static_cast<std::size_t>(k - 1)] = fields.Field(k);
            columns_[static_cast<std::size_t>(k - 1)] = fields.Column(k);
        }
    }

    const line_layouts::LineLayout& Layout() const { return *layout_; }
    long long Number() const { return number_; }
    int Count() const { return count_; }
    // True when the line has its layout's fields: each field then is what its layout says.
    bool Whole() const { return count_ == layout_->FieldCount; }
    // Field k (from 1); empty beyond the line's fields.
    std::string_view Field(int k) const
    {
        return k >= 1 && k <= count_ ? fields_[static_cast<std::size_t>(k - 1)] : std::string_view();
    }
    // The 1-based column where field k starts; 0 for a field the line does not have.
    int Column(int k) const { return k >= 1 && k <= count_ ? columns_[static_cast<std::size_t>(k - 1)] : 0; }
    // The field that plays `role` in the layout; empty when none does or the line is not whole.
    std::string_view Of(line_layouts::Role role) const
    {
        return Whole() ? Field(layout_->FieldOf(role)) : std::string_view();
    }

private:
    const line_layouts::LineLayout* layout_;
    long long number_;
    int count_;
    // Only the first count_ are set: a line is told for every line of a file.
    std::array<std::string_view, kKept> fields_;
    std::array<int, kKept> columns_;
};

// What a reader of a pack's contents is told while the check reads it, in the order of the
// file. The check reads as it always does; an observer only looks on (the file is then read
// in one pass, not in parts). Each line is told as the check cuts it, before its own findings;
// the findings come through Found as the check makes them, whether kept in the report or only
// counted: a finding on a line's bytes comes before the line, and one on a count or a sum
// names a line already passed (told at the end of a record or of the pack).
class PackObserver {
public:
    virtual ~PackObserver() = default;

    // ЗГЛВ, РБТД, ПАЧК, ТИПД, each when it is the line its place asks for.
    virtual void HeadLine(const ObservedLine& /*line*/) { }
    // A record (ИН20 … СВОД, ИНДС): every one, whatever its fields hold.
    virtual void Record(const ObservedLine& /*line*/) { }
    // НЧСЛ under the record last told.
    virtual void Month(const ObservedLine& /*line*/) { }
    // A work period (СТАЖ) and each of its preferential sub-lines.
    virtual void WorkPeriod(const ObservedLine& /*line*/) { }
    virtual void WorkSubLine(const ObservedLine& /*line*/) { }
    // ОБЩС under the summary record last told.
    virtual void MonthTotal(const ObservedLine& /*line*/) { }
    // Every finding, kept or only counted.
    virtual void Found(const Finding& /*finding*/) { }
};

}  // namespace tovrin::record_check
