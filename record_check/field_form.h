#pragma once

#include "format_rules/line_layouts.h"
#include "format_rules/record_characters.h"
#include "record_check/finding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tovrin::record_check {

struct FieldProblem {
    FindingKind Kind = FindingKind::FieldForm;
    std::string Text;  // what stands there and what was expected: "«31.02.2002» — такой даты нет"
};

// Checks one field (code page 866, as split) against its layout: its characters (told as
// FindingKind::FileBytes, an error wherever it stands), its form (quoted text,
// date, number, amount), whether a required value is there, the values allowed and the
// length. The control numbers of insurance numbers and requisites are checked apart.
// Without `withText` only the kind is told: a finding that will only be counted costs no text.
std::optional<FieldProblem> CheckFieldForm(std::string_view value, const line_layouts::FieldLayout& field,
                                           bool withText = true);

// True for the sound values that need no closer look: an unquoted number and a quoted text,
// each within its length and with no list of allowed values. Inline and without a word made:
// it runs for most fields of a file; CheckFieldForm tells what is wrong with the rest.
inline bool FormSound(std::string_view value, const line_layouts::FieldLayout& field)
{
    const auto tooLong = [&](std::size_t size) {
        return field.MaxLength > 0 && size > static_cast<std::size_t>(field.MaxLength);
    };
    switch (field.Type) {
    case line_layouts::FieldType::Any:
        return record_characters::FirstInvalid(value) == std::string_view::npos;
    case line_layouts::FieldType::Number: {
        if (value.empty() || value.size() > 18 || tooLong(value.size()) || !field.Allowed.empty())
            return false;
        for (const char c : value)
            if (static_cast<unsigned char>(c) - 48U > 9)  // not '0' to '9'
                return false;
        return true;
    }
    case line_layouts::FieldType::Text: {
        if (value.size() < 2 || value.front() != '"' || value.back() != '"' || !field.AllowedCp866.empty())
            return false;
        const std::string_view inner = value.substr(1, value.size() - 2);
        if (inner.empty())
            return !field.Required;
        bool doubtful = false;
        for (const char c : inner)
            doubtful |= (c == '"') | record_characters::InvalidByte(static_cast<unsigned char>(c));
        return !tooLong(inner.size()) && !doubtful;
    }
    default:
        return false;
    }
}

// A field's value for a message: the text between its quotes, or the field as it stands,
// between « and ».
std::string ShownValue(std::string_view value);
// A line's field 1, its kind, for a message: «ИН30» without its quotes, cut short.
std::string ShownKind(std::string_view field);

// «поле 15 (итог «Всего начислено»)»
std::string FieldName(const line_layouts::FieldLayout& field);

}  // namespace tovrin::record_check
