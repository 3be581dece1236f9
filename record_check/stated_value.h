#pragma once

#include "format_rules/line_layouts.h"

#include <cstdint>
#include <optional>

namespace tovrin::record_check {

// A value a line states in one of its fields, with where it stands, to be compared when the
// lines it speaks of are done: a count (Declared) or an amount in kopecks (Written).
template <typename T> struct Stated {
    std::optional<T> Value;
    long long Line = 0;
    int Column = 1;
    const line_layouts::FieldLayout* Field = nullptr;  // named only in a finding
};
using Declared = Stated<long long>;
using Written = Stated<std::int64_t>;

// The field of `role` in `layout` read by `parse(fields, k)`; no value when the layout has no
// such field.
template <typename T, class Fields, class Parse>
Stated<T> StatedAt(const Fields& fields, const line_layouts::LineLayout& layout, line_layouts::Role role,
                   long long number, Parse parse)
{
    Stated<T> stated;
    const int k = layout.FieldOf(role);
    if (k == 0)
        return stated;
    stated.Value = parse(fields, k);
    stated.Line = number;
    stated.Column = fields.Column(k);
    stated.Field = &layout.Field(k);
    return stated;
}

}  // namespace tovrin::record_check
