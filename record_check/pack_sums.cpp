/*
 * Compares what records and the pack declare against what was seen: line and record counts, and
 * sums in kopecks. CloseRecord runs when a record ends, and FinishPack runs once at the pack's
 * end, closing the last record first. Each finding is placed at the declaring field's line and
 * column.
 */
#include "record_check/field_form.h"
#include "record_check/field_values.h"
#include "record_check/pack_check.h"
#include "record_check/pack_field_access.h"
#include "record_check/record_check_messages.h"
#include "record_text/record_format.h"

#include <algorithm>

// The counts and sums a record or the pack states, against the lines they speak of.
namespace tovrin::record_check {

namespace {

namespace words = record_check_messages;

}  // namespace

void PackCheck::CompareSum(const Written& written, std::int64_t sum, std::string_view what)
{
    // An unread declared value is not compared.
    if (!written.Value || *written.Value == sum)
        return;
    // Max minus min keeps the difference non-negative: written 100000 against a sum of 99950 gives
    // 50, a warning if within kRouble, otherwise an error.
    const std::int64_t difference = std::max(*written.Value, sum) - std::min(*written.Value, sum);
    const bool withinRouble = difference >= 0 && difference <= pack_fields::kRouble;
    Add(written.Line, written.Column, withinRouble ? Severity::Warning : Severity::Error, FindingKind::Sum,
        words::SumDiffers(FieldName(*written.Field), FormatKopecks(*written.Value), what, FormatKopecks(sum),
                          FormatKopecks(difference), withinRouble));
}

void PackCheck::CompareCount(const Declared& declared, long long seen, std::string_view what)
{
    if (!declared.Value || *declared.Value == seen)
        return;
    Add(declared.Line, declared.Column, Severity::Error, FindingKind::Count,
        words::CountDiffers(FieldName(*declared.Field), *declared.Value, what, seen));
}

void PackCheck::CloseRecord()
{
    // A second call, or one before any record, does nothing.
    if (!record_.Open)
        return;
    CloseSubLines();
    record_.Open = false;
    if (!record_.FieldsOk)
        return;
    CompareCount(record_.Earnings, record_.EarningsSeen, words::EarningsUnder());
    CompareCount(record_.Work, record_.WorkSeen, words::WorkUnder());
    CompareCount(record_.MonthTotals, record_.MonthTotalsSeen, words::MonthTotalsUnder());
    const bool summary = record_.RecordLayout->Name == record_format::kSummaryKind;
    const bool hasMonthLines = holdsEarnings_ || summary;
    // Sums are compared only where records hold earnings lines or for the summary record, and only
    // if every line amount was read and added without overflow.
    if (!hasMonthLines || !record_.SumsOk)
        return;
    const std::string_view what = summary ? words::SumOfMonthTotals() : words::SumOfEarnings();
    // With no month lines the sums are 0.00, and compared as any other.
    for (std::size_t i = 0; i < record_.Amounts.size(); ++i)
        CompareSum(record_.Amounts[i], record_.LineSums[i], what);
}

void PackCheck::FinishPack()
{
    CloseRecord();
    // Old-shaped work lines get a single warning, at the first of them, carrying their count.
    if (oldWorkLines_ > 0)
        Add(firstOldWorkLine_, 1, Severity::Warning, FindingKind::FieldCount, words::Work0240Shape(oldWorkLines_));
    CompareCount(typeCount_, records_, words::RecordsInPack(packKind_));
    // One unreadable or overflowing record amount skips every pack total.
    if (!recordSumsOk_)
        return;
    const std::string_view what = words::SumOfRecords();
    for (std::size_t i = 0; i < packTotals_.size(); ++i)
        CompareSum(packTotals_[i], recordSums_[i], what);
}

}  // namespace tovrin::record_check
