#include "record_check/field_form.h"

#include "record_check/field_values.h"
#include "record_text/shown_field.h"
#include "record_text/text_encoding.h"

#include <algorithm>

namespace tovrin::record_check {

namespace {

using line_layouts::FieldType;

bool InsuranceShaped(std::string_view number)
{
    if (number.size() != 14)
        return false;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        const bool ok = i == 3 || i == 7 ? c == '-' : i == 11 ? c == ' ' : c >= '0' && c <= '9';
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace

std::string ShownValue(std::string_view value)
{
    const auto inner = Unquoted(value);
    return inner ? ShownField(*inner) : ShownField(value);
}

namespace {

std::string AllowedList(const line_layouts::FieldLayout& field)
{
    std::string list;
    for (const std::string& value : field.Allowed)
        list += (list.empty() ? "" : ", ") + ("«" + value + "»");
    return list;
}

FieldProblem Form(std::string_view value, const std::string& expected)
{
    return {FindingKind::FieldForm, ShownValue(value) + " — " + expected};
}

// Characters between the quotes, counted in code page 866 (one byte each).
std::optional<FieldProblem> CheckText(std::string_view value, const line_layouts::FieldLayout& field)
{
    const auto inner = Unquoted(value);
    if (!inner)
        return Form(value, "нужен текст в кавычках");
    if (inner->empty()) {
        if (field.Required)
            return FieldProblem{FindingKind::RequiredValue, "пусто, а значение обязательно"};
        return std::nullopt;
    }
    if (!field.Allowed.empty()) {
        const std::string text = Cp866ToUtf8(*inner);
        if (std::find(field.Allowed.begin(), field.Allowed.end(), text) == field.Allowed.end())
            return Form(value,
                        std::string("допустимо ") + (field.Allowed.size() == 1 ? "только " : "одно из: ")
                            + AllowedList(field) + (field.Required ? "" : " или пусто"));
    }
    if (field.MaxLength > 0 && inner->size() > static_cast<std::size_t>(field.MaxLength))
        return Form(value,
                    "не длиннее " + std::to_string(field.MaxLength) + " знаков, а здесь "
                        + std::to_string(inner->size()));
    return std::nullopt;
}

}  // namespace

std::string FieldName(const line_layouts::FieldLayout& field)
{
    return "поле " + std::to_string(field.Number) + " (" + field.Meaning + ")";
}

std::optional<FieldProblem> CheckFieldForm(std::string_view value, const line_layouts::FieldLayout& field)
{
    switch (field.Type) {
    case FieldType::Any:
        return std::nullopt;
    case FieldType::Text:
        return CheckText(value, field);
    case FieldType::Date:
    case FieldType::OptionalDate: {
        if (field.Type == FieldType::OptionalDate && value == "\"\"")
            return std::nullopt;
        if (value.empty() || value == "\"\"")
            return FieldProblem{FindingKind::RequiredValue, "пусто, а нужна дата «ДД.ММ.ГГГГ»"};
        bool formOk = false;
        if (ParseDate(value, formOk))
            return std::nullopt;
        return Form(value, formOk ? "такой даты нет" : "нужна дата «ДД.ММ.ГГГГ» в кавычках");
    }
    case FieldType::Number: {
        if (value.empty())
            return field.Required
                ? std::optional<FieldProblem>(FieldProblem{FindingKind::RequiredValue, "пусто, а нужно целое число"})
                : std::nullopt;
        if (!ParseCount(value))
            return Form(value,
                        Unquoted(value) ? "нужно целое число без кавычек, а оно в кавычках"
                                        : "нужно целое число без кавычек");
        if (field.MaxLength > 0 && value.size() > static_cast<std::size_t>(field.MaxLength))
            return Form(value, "не больше " + std::to_string(field.MaxLength) + " цифр");
        if (!field.Allowed.empty()
            && std::find(field.Allowed.begin(), field.Allowed.end(), value) == field.Allowed.end())
            return Form(value, "здесь всегда " + AllowedList(field));
        return std::nullopt;
    }
    case FieldType::Amount:
        if (value.empty())
            return field.Required ? std::optional<FieldProblem>(
                       FieldProblem{FindingKind::RequiredValue, "пусто, а нужна сумма вида 1234.56"})
                                  : std::nullopt;
        if (!ParseKopecks(value))
            return Form(value,
                        std::string(Unquoted(value) ? "сумма в кавычках, а " : "")
                            + "нужна сумма вида 1234.56 без кавычек (до 15 цифр рублей, точка, две цифры копеек)");
        return std::nullopt;
    case FieldType::Requisite: {
        const std::string_view inner = Unquoted(value).value_or(value);
        if (inner.empty() || inner == "0")
            return FieldProblem{FindingKind::RequiredValue, ShownValue(value) + " — реквизит не задан"};
        return std::nullopt;
    }
    case FieldType::InsuranceNumber: {
        const auto inner = Unquoted(value);
        if (inner && inner->empty())
            return FieldProblem{FindingKind::RequiredValue, "пусто, а страховой номер обязателен"};
        if (!inner || !InsuranceShaped(*inner))
            return FieldProblem{FindingKind::ControlNumber,
                                ShownValue(value) + " — нужен страховой номер вида «123-456-789 01» в кавычках"};
        return std::nullopt;
    }
    }
    return std::nullopt;
}

}  // namespace tovrin::record_check
