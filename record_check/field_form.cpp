/*
 * Checks one field's value against its layout: its characters first, then, by field type, its
 * form, any required value, allowed values and length. At most one problem is returned. Message
 * text is made by lambdas that run only when withText is set, so findings that will only be
 * counted build no strings. Helpers format values, kinds and field names for the messages.
 */
#include "record_check/field_form.h"

#include "format_rules/insurance_number.h"
#include "record_check/field_values.h"
#include "record_check/record_check_messages.h"
#include "record_text/code_pages.h"
#include "record_text/encoding_guess.h"
#include "record_text/shown_field.h"
#include "record_text/text_encoding.h"

#include <algorithm>

namespace tovrin::record_check {

namespace {

namespace words = record_check_messages;
using line_layouts::FieldType;

}  // namespace

std::string ShownValue(std::string_view value)
{
    // A quoted value is shown without its quotes; anything else is shown as it stands.
    const auto inner = Unquoted(value);
    return inner ? ShownField(*inner) : ShownField(value);
}

std::string ShownKind(std::string_view field)
{
    const auto inner = Unquoted(field);
    // Same as ShownValue, but passes a limit of 20 to ShownField.
    return ShownField(inner ? *inner : field, 20);
}

namespace {

std::string AllowedList(const line_layouts::FieldLayout& field)
{
    std::string list;
    for (const std::string& value : field.Allowed)
        list += (list.empty() ? "" : ", ") + ("«" + value + "»");
    return list;
}

// A problem of `kind`; its text is made only when it will be shown.
template <class MakeText> FieldProblem Problem(FindingKind kind, bool withText, MakeText makeText)
{
    // When no text is wanted the text stays empty, and makeText is never called.
    return {kind, withText ? makeText() : std::string()};
}

template <class MakeExpected> FieldProblem Form(std::string_view value, bool withText, MakeExpected expected)
{
    // `expected` is a callable too, so the words for what was expected are built only inside
    // makeText.
    return Problem(FindingKind::FieldForm, withText, [&] { return words::FormOf(ShownValue(value), expected()); });
}

// Characters between the quotes, counted in code page 866 (one byte each).
std::optional<FieldProblem> CheckText(std::string_view value, const line_layouts::FieldLayout& field, bool withText)
{
    const auto inner = Unquoted(value);
    if (!inner)
        return Form(value, withText, [&] { return words::NeedQuotedText(); });
    if (inner->empty()) {
        if (field.Required)
            return Problem(FindingKind::RequiredValue, withText, [&] { return words::RequiredEmpty(); });
        return std::nullopt;
    }
    if (!field.AllowedCp866.empty()) {
        // The inner text is compared with the code page 866 list, while the message names the
        // values from field.Allowed.
        if (std::find(field.AllowedCp866.begin(), field.AllowedCp866.end(), *inner) == field.AllowedCp866.end())
            return Form(value, withText, [&] {
                return words::AllowedOnly(AllowedList(field), field.Allowed.size() == 1, !field.Required);
            });
    }
    // Length is the byte count of the inner text, which is one byte per character in code page
    // 866: a 12-byte text with MaxLength 10 fails.
    if (field.MaxLength > 0 && inner->size() > static_cast<std::size_t>(field.MaxLength))
        return Form(value, withText, [&] { return words::TextTooLong(field.MaxLength, inner->size()); });
    return std::nullopt;
}

}  // namespace

std::string FieldName(const line_layouts::FieldLayout& field)
{
    return words::FieldNameOf(field.Number, field.Meaning);
}

namespace {

// Box-drawing or control bytes in the field: most often text typed in another code page, which
// is named when its letters tell it.
std::optional<FieldProblem> CheckCharacters(std::string_view value, bool withText)
{
    // A lone LF is told as a broken line end, by the check of the file's bytes.
    const auto found = std::find_if(value.begin(), value.end(), [](char c) {
        return c != '\n' && record_characters::InvalidByte(static_cast<unsigned char>(c));
    });
    if (found == value.end())
        return std::nullopt;
    const auto first = static_cast<std::size_t>(found - value.begin());
    return Problem(FindingKind::FileBytes, withText, [&] {
        // Control bytes and 127 get their own message. Any other bad byte leads to a guess at the
        // text's encoding, which may name UTF-8 or code page 1251 and show the text converted to
        // 866; otherwise the box-drawing message is used.
        const auto byte = static_cast<unsigned char>(value[first]);
        if (byte < 0x20 || byte == 0x7F)
            return words::ControlByteInField(ShownValue(value), byte);
        const std::string_view inner = Unquoted(value).value_or(value);
        switch (GuessForeignEncoding(inner)) {
        case ForeignEncoding::Utf8:
            return words::FieldInUtf8(ShownValue(value), ShownField(Utf8ToCp866(inner)));
        case ForeignEncoding::Cp1251:
            return words::FieldIn1251(ShownValue(value), ShownField(WinToDos(inner)));
        case ForeignEncoding::None:
            break;
        }
        return words::BoxDrawingInField(ShownValue(value));
    });
}

}  // namespace

std::optional<FieldProblem> CheckFieldForm(std::string_view value, const line_layouts::FieldLayout& field,
                                           bool withText)
{
    // A character problem takes precedence over every type rule, so a field with both bad bytes
    // and a bad form reports only the bytes.
    if (auto characters = CheckCharacters(value, withText))
        return characters;
    switch (field.Type) {
    case FieldType::Any:
        return std::nullopt;
    case FieldType::Text:
        return CheckText(value, field, withText);
    case FieldType::Date:
    case FieldType::OptionalDate: {
        // For an optional date only the empty quoted pair passes; a bare empty value is still a
        // required-value problem.
        if (field.Type == FieldType::OptionalDate && value == "\"\"")
            return std::nullopt;
        if (value.empty() || value == "\"\"")
            return Problem(FindingKind::RequiredValue, withText, [&] { return words::NeedDateEmpty(); });
        bool formOk = false;
        // ParseDate sets formOk when the value has the shape of a date but the day does not exist,
        // as for 31.02.2002, which selects NoSuchDate over NeedDate.
        if (ParseDate(value, formOk))
            return std::nullopt;
        return Form(value, withText, [&] { return formOk ? words::NoSuchDate() : words::NeedDate(); });
    }
    case FieldType::Number: {
        if (value.empty())
            return field.Required ? std::optional<FieldProblem>(
                       Problem(FindingKind::RequiredValue, withText, [&] { return words::NeedNumberEmpty(); }))
                                  : std::nullopt;
        // Checks run in order: parse, then digit count, then the allowed list; the length counts
        // the value as written.
        if (!ParseCount(value))
            return Form(value, withText, [&] { return words::NeedNumber(Unquoted(value).has_value()); });
        if (field.MaxLength > 0 && value.size() > static_cast<std::size_t>(field.MaxLength))
            return Form(value, withText, [&] { return words::TooManyDigits(field.MaxLength); });
        if (!field.Allowed.empty()
            && std::find(field.Allowed.begin(), field.Allowed.end(), value) == field.Allowed.end())
            return Form(value, withText, [&] { return words::AlwaysValue(AllowedList(field)); });
        return std::nullopt;
    }
    case FieldType::Amount:
        if (value.empty())
            return field.Required ? std::optional<FieldProblem>(
                       Problem(FindingKind::RequiredValue, withText, [&] { return words::NeedAmountEmpty(); }))
                                  : std::nullopt;
        if (!ParseKopecks(value))
            return Form(value, withText, [&] { return words::NeedAmount(Unquoted(value).has_value()); });
        return std::nullopt;
    case FieldType::Requisite: {
        // Empty or "0", quoted or not, counts as missing; the requisite's control number is
        // checked apart.
        const std::string_view inner = Unquoted(value).value_or(value);
        if (inner.empty() || inner == "0")
            return Problem(FindingKind::RequiredValue, withText,
                           [&] { return words::RequisiteMissing(ShownValue(value)); });
        return std::nullopt;
    }
    case FieldType::InsuranceNumber: {
        const auto inner = Unquoted(value);
        // Empty quotes are a required-value problem; an unquoted value, or one not shaped like an
        // insurance number, is reported with the ControlNumber kind.
        if (inner && inner->empty())
            return Problem(FindingKind::RequiredValue, withText, [&] { return words::InsuranceNumberEmpty(); });
        if (!inner || !IsInsuranceNumberShaped(*inner))
            return Problem(FindingKind::ControlNumber, withText,
                           [&] { return words::InsuranceNumberShape(ShownValue(value)); });
        return std::nullopt;
    }
    }
    // Reached only for a Type that none of the cases above names.
    return std::nullopt;
}

}  // namespace tovrin::record_check
