#pragma once

#include "record_check/finding.h"
#include "record_text/line_layouts.h"

#include <optional>
#include <string>
#include <string_view>

namespace tovrin::record_check {

struct FieldProblem {
    FindingKind Kind = FindingKind::FieldForm;
    std::string Text;  // what stands there and what was expected: "«31.02.2002» — такой даты нет"
};

// Checks one field (code page 866, as split) against its layout: its form (quoted text,
// date, number, amount), whether a required value is there, the values allowed and the
// length. The control numbers of insurance numbers and requisites are checked apart.
// Without `withText` only the kind is told: a finding that will only be counted costs no text.
std::optional<FieldProblem> CheckFieldForm(std::string_view value, const line_layouts::FieldLayout& field,
                                           bool withText = true);

// A field's value for a message: the text between its quotes, or the field as it stands,
// between « and ».
std::string ShownValue(std::string_view value);

// «поле 15 (итог «Всего начислено»)»
std::string FieldName(const line_layouts::FieldLayout& field);

}  // namespace tovrin::record_check
