/*
 * Reads each record line and the month lines under it, keeping one record's state in record_ and
 * the pack's running state in records_, recordSums_ and insured_. StartRecord closes the previous
 * record, resets record_ and, when the line has its layout's field count, runs the number, name,
 * period and amount rules in that order; the period it sets bounds the months accepted later.
 * EarningsLine and MonthTotalLine count and check their lines, then Month marks the month and adds
 * the line's two amounts into record_.LineSums. CloseRecord later compares the declared counts and
 * sums gathered here.
 */
#include "format_rules/record_characters.h"
#include "record_check/field_form.h"
#include "record_check/pack_check.h"
#include "record_check/pack_field_access.h"
#include "record_check/record_check_messages.h"
#include "record_text/record_format.h"

#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>

// A record of the pack, and the month lines under it (НЧСЛ, ОБЩС).
namespace tovrin::record_check {

namespace {

namespace words = record_check_messages;
using line_layouts::FieldType;
using line_layouts::Version;
using pack_fields::AddOverflows;
using pack_fields::AmountAt;
using pack_fields::DateAt;
using pack_fields::DeclaredAt;
using pack_fields::NumberAt;
using pack_fields::WrittenAt;

// The insurance number's eleven digits as one number: the set of those seen stays small.
std::uint64_t InsuredKey(std::string_view quoted)
{
    // Non-digits are skipped, so "112-233-445 95" gives 11223344595; the caller passes only
    // 14-character values, so at most 14 digits, which fit in 64 bits.
    std::uint64_t key = 0;
    for (const char c : quoted)
        if (c >= '0' && c <= '9')
            key = key * 10 + static_cast<std::uint64_t>(c - '0');
    return key;
}

}  // namespace

template <class Fields> void PackCheck::StartRecord(const Fields& fields, long long number)
{
    // The previous record's counts and sums must be compared before record_ is reset below.
    CloseRecord();
    // Only LaterPart sets kRecordsUnknown. A document number of 501 gives recordsBefore_ 500 and,
    // after the increment, records_ 501, so the numbering rule passes; ContinuedBy later requires
    // recordsBefore_ to equal the first part's count. A missing or non-positive number gives
    // kRecordsUntold.
    if (recordsBefore_ == kRecordsUnknown) {
        // The first record of a later part: its document number tells how many came before.
        const auto documentNumber = NumberAt(fields, recordLayout_->FieldOf(Role::DocumentNumber));
        recordsBefore_ = documentNumber && *documentNumber >= 1 ? *documentNumber - 1 : kRecordsUntold;
        records_ = recordsBefore_;
    }
    ++records_;
    static_assert(std::is_trivially_destructible_v<OpenRecord>);
    // The static_assert is what lets the old object be overwritten without a destructor; every
    // field returns to its default, so PeriodStart is 0 until RecordPeriod sets it.
    std::construct_at(&record_);  // a fresh record in place, not built aside and copied
    record_.Open = true;
    const Layout& layout = *recordLayout_;
    record_.RecordLayout = &layout;
    Observe(&PackObserver::Record, fields, layout, number);
    record_.FieldsOk = CheckLine(fields, layout, number);
    // CheckLine fails only on a wrong field count; no field can then be trusted to play its role,
    // and FieldsOk false also makes CloseRecord skip its comparisons.
    if (!record_.FieldsOk) {
        recordSumsOk_ = false;  // its amounts cannot be told apart
        return;
    }
    RecordNumberAndName(fields, layout, number);
    RecordPeriod(fields, layout, number);
    RecordAmounts(fields, layout, number);
}

template <class Fields>
void PackCheck::RecordNumberAndName(const Fields& fields, const Layout& layout, long long number)
{
    const auto at = [&](Role role) { return fields.Field(layout.FieldOf(role)); };
    const auto columnOf = [&](Role role) { return fields.Column(layout.FieldOf(role)); };
    const auto nameOf = [&](Role role) { return FieldName(layout.Field(layout.FieldOf(role))); };
    // records_ is this record's 1-based position, so the third record must carry document number
    // 3; an unreadable number is not reported here.
    if (const auto documentNumber = NumberAt(fields, layout.FieldOf(Role::DocumentNumber));
        documentNumber && *documentNumber != records_)
        Add(number, columnOf(Role::DocumentNumber), Severity::Error, FindingKind::Count,
            words::DocumentOutOfOrder(nameOf(Role::DocumentNumber), *documentNumber, records_));

    // Only both surname and first name being an empty quoted pair is an error; one of them empty
    // passes.
    if (layout.FieldOf(Role::Surname) != 0 && at(Role::Surname) == "\"\"" && at(Role::FirstName) == "\"\"")
        Add(number, columnOf(Role::Surname), Severity::Error, FindingKind::RequiredValue,
            words::NoName(layout.FieldOf(Role::Surname), layout.FieldOf(Role::FirstName)));

    for (const Role role : {Role::Surname, Role::FirstName, Role::Patronymic}) {
        const auto inner = layout.FieldOf(role) != 0 ? Unquoted(at(role)) : std::nullopt;
        if (inner && record_characters::NameNotInCapitals(*inner))
            Add(number, columnOf(role), Severity::Warning, FindingKind::FieldForm,
                words::NameNotInCapitals(nameOf(role), ShownValue(at(role))));
    }

    if (layout.FieldOf(Role::Insured) != 0) {
        const std::string_view insured = at(Role::Insured);
        const auto inner = Unquoted(insured);
        // Only a 14-character inner value is keyed; Insert returns false for a key already in
        // insured_, so each repeat within this part is a warning.
        if (inner && inner->size() == 14 && !insured_.Insert(InsuredKey(*inner)))
            Add(number, columnOf(Role::Insured), Severity::Warning, FindingKind::ControlNumber,
                words::InsuredAgain(nameOf(Role::Insured), ShownValue(insured)));
    }
}

// The record's period: its code and year, or a whole year; ИН42 names a period of its own.
template <class Fields> void PackCheck::RecordPeriod(const Fields& fields, const Layout& layout, long long number)
{
    const auto columnOf = [&](Role role) { return fields.Column(layout.FieldOf(role)); };
    const auto nameOf = [&](Role role) { return FieldName(layout.Field(layout.FieldOf(role))); };
    const auto year = NumberAt(fields, layout.FieldOf(Role::PeriodYear));
    // A layout without a period code is a whole year: the code is taken as 0 and the year is
    // compared with dataYear_ rather than packYear_.
    const bool yearly = layout.FieldOf(Role::PeriodCode) == 0;
    const auto code = yearly ? std::optional<long long>(0) : NumberAt(fields, layout.FieldOf(Role::PeriodCode));
    // An implausible year, or a code PeriodMonths rejects, leaves PeriodStart 0, so Month then
    // bounds no month by the period.
    if (year && !pack_fields::ReasonableYear(*year)) {
        Add(number, columnOf(Role::PeriodYear), Severity::Error, FindingKind::Period,
            words::NeedYear(nameOf(Role::PeriodYear), *year));
    } else if (year && code && PeriodMonths(*code, record_.FirstMonth, record_.LastPeriodMonth)) {
        // Dates are packed as YYYYMMDD: year 2023 with months 4 to 6 gives 20230401 to 20230630. A
        // last month of 6 or 9 ends on the 30th, any other on the 31st.
        record_.PeriodStart = static_cast<int>(*year) * 10000 + record_.FirstMonth * 100 + 1;
        const int lastDay = record_.LastPeriodMonth == 6 || record_.LastPeriodMonth == 9 ? 30 : 31;
        record_.PeriodEnd = static_cast<int>(*year) * 10000 + record_.LastPeriodMonth * 100 + lastDay;
        const auto& packYear = yearly ? dataYear_.Value : packYear_.Value;
        const auto& packCode = packCode_.Value;
        const bool differs = yearly ? (packYear && *packYear != *year)
                                    : (packCode && packYear && (*packCode != *code || *packYear != *year));
        const Role role = yearly ? Role::PeriodYear : Role::PeriodCode;
        // The mismatch with the pack line is reported only for V0400, and only when the pack's
        // values were read.
        if (version_ == Version::V0400 && differs)
            Add(number, columnOf(role), Severity::Warning, FindingKind::Period,
                yearly ? words::YearDiffersFromPack(nameOf(role), *year, packLine_, *packYear)
                       : words::PeriodDiffersFromPack(nameOf(role), *code, *year, packLine_, *packCode, *packYear));
    }
    if (layout.FieldOf(Role::WorkStart) != 0) {
        const auto start = DateAt(fields, layout.FieldOf(Role::WorkStart));
        const auto end = DateAt(fields, layout.FieldOf(Role::WorkEnd));
        if (start && end && *start > *end)
            Add(number, columnOf(Role::WorkStart), Severity::Error, FindingKind::Period,
                words::StartAfterEnd(nameOf(Role::WorkStart), FormatDate(*start), FormatDate(*end)));
    }
}

// The counts of the lines below and the amounts they sum to; the pack's sums of the records.
template <class Fields> void PackCheck::RecordAmounts(const Fields& fields, const Layout& layout, long long number)
{
    record_.Earnings = DeclaredAt(fields, layout, Role::EarningsLineCount, number);
    record_.Work = DeclaredAt(fields, layout, Role::WorkLineCount, number);
    record_.MonthTotals = DeclaredAt(fields, layout, Role::SummaryLineCount, number);
    record_.Amounts = {WrittenAt(fields, layout, Role::Accrued, number),
                       WrittenAt(fields, layout, Role::SickLeave, number)};
    if (!individualPack_)
        return;
    const std::array<Role, 5> summed = {Role::Accrued, Role::SickLeave, Role::Contribution1, Role::Contribution2,
                                        Role::Contribution3};
    for (std::size_t i = 0; i < summed.size(); ++i) {
        const int k = layout.FieldOf(summed[i]);
        if (k == 0)
            continue;  // not in this layout
        // The first two roles line up with record_.Amounts and reuse values already read; the
        // contributions are read here.
        const auto value = i < record_.Amounts.size() ? record_.Amounts[i].Value : AmountAt(fields, k);
        // An amount that cannot be read is told as such; the pack's totals are then not compared.
        if (!value || AddOverflows(recordSums_[i], *value))
            recordSumsOk_ = false;
        // sumsLarge_ stays set once any running sum reaches kLargeSum either way; ContinuedBy then
        // refuses the join, which is what lets Absorb add sums without an overflow check.
        sumsLarge_ =
            sumsLarge_ || recordSums_[i] >= pack_fields::kLargeSum || recordSums_[i] <= -pack_fields::kLargeSum;
    }
}

// НЧСЛ and ОБЩС: one month each, its amounts summed for the record.
template <class Fields>
void PackCheck::Month(const Fields& fields, const Layout& layout, long long number, bool individual)
{
    const int k = layout.FieldOf(Role::Month);
    const auto field = [&] { return FieldName(layout.Field(k)); };
    const auto month = NumberAt(fields, k);
    if (month && (*month < 1 || *month > 12)) {
        Add(number, fields.Column(k), Severity::Error, FindingKind::FieldForm, words::MonthOutOfRange(field(), *month));
    } else if (month) {
        const int m = static_cast<int>(*month);
        // Bit m marks month m, so bits 1 to 12 are used and bit 0 never is.
        const unsigned bit = 1U << m;
        // A repeated month gets only the repeat warning; the order warning is given only for НЧСЛ
        // lines, never for ОБЩС.
        if (record_.MonthsSeen & bit)
            Add(number, fields.Column(k), Severity::Warning, FindingKind::Period, words::MonthAgain(field(), m));
        else if (individual && m < record_.LastMonth)
            Add(number, fields.Column(k), Severity::Warning, FindingKind::Period,
                words::MonthOutOfOrder(field(), m, record_.LastMonth));
        if (record_.PeriodStart != 0 && (m < record_.FirstMonth || m > record_.LastPeriodMonth))
            Add(number, fields.Column(k), Severity::Warning, FindingKind::Period,
                words::MonthOutsidePeriod(field(), m, record_.FirstMonth, record_.LastPeriodMonth));
        record_.MonthsSeen |= bit;
        // LastMonth keeps the highest month, so an out-of-order line does not lower the bound for
        // later ones. QuickApply takes a line only when none of these rules would fire, so a
        // change here must be matched there.
        record_.LastMonth = std::max(record_.LastMonth, m);
    }
    const std::array<Role, 2> amounts = {Role::MonthAccrued, Role::MonthSickLeave};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const int f = layout.FieldOf(amounts[i]);
        // An amount field within SplitLine::kKept was already parsed by CheckLine or the judge and
        // is not parsed again; any other is parsed here.
        const auto amount = f > 0 && f <= SplitLine::kKept && layout.Field(f).Type == FieldType::Amount
            ? LineAmount(fields, f)  // read by CheckLine or the judge
            : ParseKopecks(fields.Field(f));
        // One unreadable or overflowing amount stops the record's sums from being compared at all,
        // rather than against a partial total.
        if (!amount || AddOverflows(record_.LineSums[i], *amount))
            record_.SumsOk = false;
    }
}

template <class Fields> void PackCheck::EarningsLine(const Fields& fields, long long number)
{
    // Counted before its checks, so even a malformed line counts against the declared number.
    ++record_.EarningsSeen;
    if (record_.WorkSeen > 0)
        Add(number, 1, Severity::Error, FindingKind::Placement, words::EarningsAfterWork());
    // Equality reports the excess once, at the first line past kMaxMonthLines.
    if (record_.EarningsSeen == pack_fields::kMaxMonthLines + 1)
        Add(number, 1, Severity::Error, FindingKind::Count,
            words::TooManyMonthLines(false, pack_fields::kMaxMonthLines));
    const Layout& layout = *earningsLayout_;
    Observe(&PackObserver::Month, fields, layout, number);
    if (CheckLine(fields, layout, number))
        Month(fields, layout, number, true);
    else
        record_.SumsOk = false;
}

template <class Fields> void PackCheck::MonthTotalLine(const Fields& fields, long long number)
{
    ++record_.MonthTotalsSeen;
    if (record_.MonthTotalsSeen == pack_fields::kMaxMonthLines + 1)
        Add(number, 1, Severity::Error, FindingKind::Count,
            words::TooManyMonthLines(true, pack_fields::kMaxMonthLines));
    const Layout& layout = *monthTotalLayout_;
    Observe(&PackObserver::MonthTotal, fields, layout, number);
    if (CheckLine(fields, layout, number))
        Month(fields, layout, number, false);
    else
        record_.SumsOk = false;
}

// The templates are defined only here, so both line forms, the judge and the split, are
// instantiated for callers elsewhere.
template void PackCheck::StartRecord(const LineJudge&, long long);
template void PackCheck::StartRecord(const SplitLine&, long long);
template void PackCheck::EarningsLine(const LineJudge&, long long);
template void PackCheck::EarningsLine(const SplitLine&, long long);
template void PackCheck::MonthTotalLine(const LineJudge&, long long);
template void PackCheck::MonthTotalLine(const SplitLine&, long long);

}  // namespace tovrin::record_check
