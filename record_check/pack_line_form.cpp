#include "format_rules/insurance_number.h"
#include "format_rules/requisite_rules.h"
#include "record_check/field_form.h"
#include "record_check/field_values.h"
#include "record_check/pack_check.h"
#include "record_check/record_check_messages.h"

#include <algorithm>
#include <bit>

// The fields of one line against its layout: their count, their forms and control numbers.
namespace tovrin::record_check {

namespace {

namespace words = record_check_messages;
using line_layouts::FieldType;

}  // namespace

void PackCheck::FieldFinding(std::string_view value, int column, const line_layouts::FieldLayout& field, Severity level,
                             long long number)
{
    auto problem = CheckFieldForm(value, field, false);
    if (!problem)
        return;
    const bool shown = !report_->Full(problem->Kind);
    if (shown)
        problem = CheckFieldForm(value, field, true);
    // Characters the fund cannot read are an error wherever they stand.
    const bool characters = problem->Kind == FindingKind::FileBytes;
    Add(number, column,
        characters          ? Severity::Error
            : field.Guessed ? Severity::Warning
                            : level,
        problem->Kind, shown ? words::FieldProblemText(FieldName(field), problem->Text) : std::string());
}

bool PackCheck::CheckLine(const LineJudge& fields, const Layout& layout, long long number)
{
    const Severity level = layout.Guessed ? Severity::Warning : Severity::Error;
    // The judge has the layout's count; only its doubtful fields may hold a finding.
    for (std::uint64_t doubtful = fields.Doubtful(); doubtful != 0; doubtful &= doubtful - 1) {
        const int k = std::countr_zero(doubtful) + 1;
        FieldFinding(fields.Field(k), fields.Column(k), layout.Field(k), level, number);
    }
    CheckControlNumbers(fields, layout, number);
    return true;
}

std::optional<std::int64_t> PackCheck::LineAmount(const SplitLine& /*fields*/, int k) const
{
    return lineAmounts_[static_cast<std::size_t>(k - 1)];
}

std::optional<std::int64_t> PackCheck::LineAmount(const LineJudge& fields, int k) { return fields.Amount(k); }

bool PackCheck::CheckLine(const SplitLine& fields, const Layout& layout, long long number)
{
    const Severity level = layout.Guessed ? Severity::Warning : Severity::Error;
    if (fields.Count() != layout.FieldCount) {
        Add(number, 1, level, FindingKind::FieldCount,
            words::WrongFieldCount(layout.Name, line_layouts::VersionName(layout.LayoutVersion), fields.Count(),
                                   layout.FieldCount));
        return false;
    }
    // The count matches, so every field of the layout is there (and FieldCount is Fields.size()).
    // Field 1 is the kind the line was told by, but for a sub-line, which names none.
    for (int k = layout.Name.empty() ? 1 : 2; k <= layout.FieldCount; ++k) {
        const auto& field = layout.Fields[static_cast<std::size_t>(k - 1)];
        const std::string_view value = fields.Field(k);
        if (field.Type == FieldType::Amount && k <= SplitLine::kKept) {
            // Read once: the rules that sum the line's amounts take them from here.
            auto& amount = lineAmounts_[static_cast<std::size_t>(k - 1)];
            amount = ParseKopecks(value);
            if (amount)
                continue;
        } else if (FormSound(value, field)) {
            continue;
        }
        FieldFinding(value, fields.Column(k), field, level, number);
    }
    CheckControlNumbers(fields, layout, number);
    return true;
}

template <class Fields>
void PackCheck::CheckControlNumbers(const Fields& fields, const Layout& layout, long long number)
{
    if ((layout.FieldOf(Role::Insured) | layout.FieldOf(Role::Inn) | layout.FieldOf(Role::Kpp)
         | layout.FieldOf(Role::RegistrationNumber))
        == 0)
        return;  // most lines: none of the fields with control digits
    const Severity level = layout.Guessed ? Severity::Warning : Severity::Error;
    for (const Role role : {Role::Insured, Role::Inn, Role::Kpp, Role::RegistrationNumber}) {
        if (layout.FieldOf(role) == 0)
            continue;
        const auto& field = layout.Field(layout.FieldOf(role));
        const std::string_view value = fields.Field(field.Number);
        const int column = fields.Column(field.Number);
        if (role == Role::Insured) {
            InsuredControl(value, column, field, level, number);
        } else if (role == Role::Inn || role == Role::Kpp) {
            RequisiteControl(value, column, field, level, number);
        } else {
            const std::string_view inner = Unquoted(value).value_or(value);
            const bool shaped = inner.size() == 14 && inner[3] == '-' && inner[7] == '-'
                && std::count_if(inner.begin(), inner.end(), [](char c) { return c >= '0' && c <= '9'; }) == 12;
            if (!inner.empty() && !shaped)
                Add(number, column, Severity::Warning, FindingKind::FieldForm,
                    words::UnusualRegistrationNumber(FieldName(field), ShownValue(value)));
        }
    }
}

// The rule the conversion's warnings use; a missing or misshapen number is told by the
// field's form.
void PackCheck::InsuredControl(std::string_view value, int column, const line_layouts::FieldLayout& field,
                               Severity level, long long number)
{
    const InsuranceNumberCheck check = CheckRequiredInsuranceNumber(value);
    if (check.Fault == InsuranceNumberFault::WrongControl)
        Add(number, column, level, FindingKind::ControlNumber,
            words::WrongControlNumber(FieldName(field), ShownValue(value),
                                      check.Number.substr(kInsuranceNumberLength - 2), check.Expected));
    else if (check.Fault == InsuranceNumberFault::AllZeros)
        Add(number, column, Severity::Warning, FindingKind::ControlNumber,
            words::AllZeroInsuranceNumber(FieldName(field), ShownValue(value)));
}

void PackCheck::RequisiteControl(std::string_view value, int column, const line_layouts::FieldLayout& field,
                                 Severity level, long long number)
{
    const std::string_view inner = Unquoted(value).value_or(value);
    if (inner.empty() || inner == "0")
        return;  // told as a missing value
    const auto doubt = field.FieldRole == Role::Inn ? InnDoubt(inner) : KppDoubt(inner);
    if (doubt)
        Add(number, column, level, FindingKind::ControlNumber,
            words::RequisiteDoubt(FieldName(field), ShownValue(value), doubt->Reason));
}

}  // namespace tovrin::record_check
