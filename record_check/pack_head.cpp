#include "record_check/field_form.h"
#include "record_check/pack_check.h"
#include "record_check/pack_field_access.h"
#include "record_check/record_check_messages.h"
#include "record_text/record_format.h"
#include "record_text/text_encoding.h"

#include <algorithm>
#include <array>

// The four head lines: the version, the pack's totals and period, and the kind of its records,
// which chooses the layouts of every line below.
namespace tovrin::record_check {

namespace {

namespace words = record_check_messages;
using line_layouts::BodyLayout;
using line_layouts::FieldType;
using line_layouts::HeadLayout;
using line_layouts::LineKind;
using line_layouts::Version;
using pack_fields::DeclaredAt;
using pack_fields::WrittenAt;

bool PlainText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && (byte < 0xB0 || byte > 0xDF);
    });
}

// The НЧСЛ layout is the shape QuickLine reads: a month and two amounts.
bool QuickShape(const line_layouts::LineLayout& earnings)
{
    using Role = line_layouts::Role;
    return earnings.FieldCount == 4 && earnings.FieldOf(Role::Month) == 2 && earnings.FieldOf(Role::MonthAccrued) == 3
        && earnings.FieldOf(Role::MonthSickLeave) == 4 && earnings.Field(2).Type == FieldType::Number
        && earnings.Field(2).Allowed.empty() && (earnings.Field(2).MaxLength == 0 || earnings.Field(2).MaxLength >= 2)
        && earnings.Field(3).Type == FieldType::Amount && earnings.Field(4).Type == FieldType::Amount
        && PlainText(earnings.NameCp866);
}

}  // namespace

void PackCheck::Head(const SplitLine& fields, std::string_view line, long long number)
{
    static constexpr std::array<LineKind, 4> kHeadKinds = {LineKind::Header, LineKind::Insurer, LineKind::Pack,
                                                           LineKind::PackType};
    const LineKind kind = kHeadKinds[static_cast<std::size_t>(number - 1)];
    if (number == 1 && !HeadStart(fields))
        return;
    const Layout& layout = HeadLayout(version_, kind);
    if (fields.Field(1) != layout.NameCp866) {
        Add(number, 1, Severity::Error, FindingKind::Head,
            words::WrongHeadLine(number, ShownKind(fields.Field(1)), layout.Name));
        if (kind == LineKind::PackType) {
            stopped_ = true;  // the kind of the records is unknown
            return;
        }
    } else {
        Observe(&PackObserver::HeadLine, fields, layout, number);
        CheckLine(fields, layout, number);
    }
    if (kind == LineKind::Pack && fields.Count() == layout.FieldCount) {
        ReadPackLine(fields, layout, number);
        if (version_ == Version::V0400)
            packLineText_ = line;
    }
    if (kind == LineKind::PackType)
        ReadTypeLine(fields, layout, number);
}

// Line 1: a head at all, and the version whose layouts the rest is read in.
bool PackCheck::HeadStart(const SplitLine& fields)
{
    if (fields.Field(1) != headerKind_) {
        Add(1, 1, Severity::Error, FindingKind::Head, words::NoHeader(ShownKind(fields.Field(1))));
        stopped_ = true;
        return false;
    }
    if (!line_layouts::VersionOf(fields.Field(2), version_)) {
        Add(1, fields.Column(2), Severity::Error, FindingKind::Head,
            words::UnknownVersion(FieldName(HeadLayout(Version::V0400, LineKind::Header).Field(2)),
                                  ShownValue(fields.Field(2))));
        stopped_ = true;
        return false;
    }
    return true;
}

void PackCheck::ReadPackLine(const SplitLine& fields, const Layout& layout, long long number)
{
    packLine_ = number;
    const std::array<Role, 5> totals = {Role::PackAccrued, Role::PackSickLeave, Role::PackContribution1,
                                        Role::PackContribution2, Role::PackContribution3};
    for (std::size_t i = 0; i < totals.size(); ++i)
        packTotals_[i] = WrittenAt(fields, layout, totals[i], number);
    packCode_ = DeclaredAt(fields, layout, Role::PackPeriodCode, number);
    packYear_ = DeclaredAt(fields, layout, Role::PackPeriodYear, number);
    dataYear_ = DeclaredAt(fields, layout, Role::DataYear, number);
}

void PackCheck::ReadTypeLine(const SplitLine& fields, const Layout& layout, long long number)
{
    const int k = layout.FieldOf(Role::TypeKind);
    typeLine_ = number;
    typeKindColumn_ = fields.Column(k);
    const auto inner = Unquoted(fields.Field(k));
    packKind_ = inner ? Cp866ToUtf8(*inner) : std::string();
    recordLayout_ = line_layouts::RecordLayout(version_, packKind_);
    if (recordLayout_ == nullptr) {
        stopped_ = true;  // told by the field's allowed values
        return;
    }
    if (fields.Count() == layout.FieldCount)
        typeCount_ = DeclaredAt(fields, layout, Role::TypeCount, number);
    if (typeCount_.Value && *typeCount_.Value > 0)
        insured_.Reserve(static_cast<std::size_t>(std::min(*typeCount_.Value, 1LL << 40)));
    HeadEnd();
    packRulesPending_ = true;  // at the first line below, which may show the kind of the records wrong
}

// The layouts of the lines below, once the kind of the records is known.
void PackCheck::HeadEnd()
{
    headDone_ = true;
    earningsLayout_ = &BodyLayout(version_, LineKind::Earnings);
    workLayout_ = &BodyLayout(version_, LineKind::Work);
    monthTotalLayout_ = &BodyLayout(version_, LineKind::MonthTotal);
    // Every record of the pack has the pack's layout: what may stand under it is known once.
    holdsEarnings_ = line_layouts::MayHoldLine(recordLayout_->Name, LineKind::Earnings);
    holdsWork_ = line_layouts::MayHoldLine(recordLayout_->Name, LineKind::Work);
    holdsMonthTotals_ = line_layouts::MayHoldLine(recordLayout_->Name, LineKind::MonthTotal);
    individualPack_ = packKind_ != record_format::kSummaryKind;
    earningsWord_ = KindWord(earningsLayout_->NameCp866);
    recordWord_ = KindWord(recordLayout_->NameCp866);
    workWord_ = KindWord(workLayout_->NameCp866);
    monthTotalWord_ = KindWord(monthTotalLayout_->NameCp866);
    quickEarnings_ = observer_ == nullptr && holdsEarnings_ && earningsWord_.Usable && QuickShape(*earningsLayout_);
    recordJudge_ = LineJudge(*recordLayout_);
    earningsJudge_ = LineJudge(*earningsLayout_);
    workJudge_ = LineJudge(*workLayout_);
    monthTotalJudge_ = LineJudge(*monthTotalLayout_);
}

// What the pack line says about the period, by the kind of the records.
void PackCheck::PackPeriodRules()
{
    if (version_ != Version::V0400 || packLine_ == 0)
        return;
    const auto warnIfNotZero = [&](const Declared& field) {
        if (field.Value && *field.Value != 0)
            Add(field.Line, field.Column, Severity::Warning, FindingKind::Period,
                words::WrittenZeroFor(FieldName(*field.Field), *field.Value, packKind_));
    };
    const auto needYear = [&](const Declared& field) {
        if (field.Value && !pack_fields::ReasonableYear(*field.Value))
            Add(field.Line, field.Column, Severity::Error, FindingKind::Period,
                words::NeedYear(FieldName(*field.Field), *field.Value));
    };
    if (packKind_ == "ИН41" || packKind_ == "ИН42") {
        needYear(dataYear_);
        warnIfNotZero(packCode_);
        warnIfNotZero(packYear_);
    } else {
        needYear(packYear_);
        warnIfNotZero(dataYear_);
    }
}

// The fields of the pack line whose rules depend on the kind of its records.
void PackCheck::PackCodeRules()
{
    const Layout& common = HeadLayout(version_, LineKind::Pack);
    const Layout& ofKind = line_layouts::PackLayout(version_, packKind_);
    if (&ofKind == &common || packLineText_.empty())
        return;
    const SplitLine fields(packLineText_);
    for (int k = 1; k <= ofKind.FieldCount; ++k) {
        const auto& field = ofKind.Field(k);
        const auto& before = common.Field(k);
        if (field.Required != before.Required || field.AllowedCp866 != before.AllowedCp866)
            FieldFinding(fields.Field(k), fields.Column(k), field, Severity::Error, packLine_);
    }
}

}  // namespace tovrin::record_check
