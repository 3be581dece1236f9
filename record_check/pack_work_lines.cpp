/*
 * Checks the work-period lines (СТАЖ) under a record and the preferential sub-lines that follow
 * each one. WorkLine picks the field layout, runs the generic line check, then WorkNumber and
 * WorkPeriod compare the line with the previous work lines held in `record_`, and it stores the
 * declared sub-line count. SubLine and ExtraSubLine read the following lines in the version that
 * WorkLine saved. CloseSubLines compares the count of sub-lines seen with the count declared, then
 * clears both. Every method reads and writes the per-record state in `record_`, so the lines must
 * be fed in file order.
 */
#include "record_check/field_form.h"
#include "record_check/pack_check.h"
#include "record_check/pack_field_access.h"
#include "record_check/record_check_messages.h"
#include "record_text/record_format.h"

#include <algorithm>

// The work-record lines under a record (СТАЖ) and the preferential sub-lines under each.
namespace tovrin::record_check {

namespace {

namespace words = record_check_messages;
using line_layouts::BodyLayout;
using line_layouts::LineKind;
using line_layouts::Version;
using pack_fields::DateAt;
using pack_fields::DeclaredAt;
using pack_fields::kMaxSubLines;
using pack_fields::NumberAt;

}  // namespace

template <class Fields> void PackCheck::WorkLine(const Fields& fields, long long number)
{
    // Counts this line among the record's work lines before any check can return early, so a
    // malformed line is still counted.
    ++record_.WorkSeen;
    // Marks that the record has reached its work lines. SubLine sets the same flag.
    record_.AfterWork = true;
    Version layoutVersion = version_;
    // 02.40 work lines copied unchanged under a converted record: nobody knows whether the fund
    // takes their shape, told once for the pack; what they hold is judged as anywhere else.
    if (version_ == Version::V0400 && fields.Count() != workLayout_->FieldCount
        && record_.RecordLayout->Name == record_format::kKind2000
        && fields.Count() == BodyLayout(Version::V0240, LineKind::Work).FieldCount) {
        layoutVersion = Version::V0240;
        // The post-increment compares the count as it was before this line. Only the first
        // fallback line in the pack stores its number; later ones leave firstOldWorkLine_ as it is
        // and only raise the count.
        firstOldWorkLine_ = oldWorkLines_++ == 0 ? number : firstOldWorkLine_;
    }
    // Uses the pack's own work layout unless the 02.40 fallback above replaced the version.
    const Layout& layout = layoutVersion == version_ ? *workLayout_ : BodyLayout(layoutVersion, LineKind::Work);
    // Saves the version for the sub-lines under this work line, so SubLine and ExtraSubLine read
    // them in the same version as their parent line.
    record_.SubVersion = layoutVersion;
    // Observers are called before CheckLine and whatever it returns, so they see every work line,
    // even one with a wrong field count.
    Observe(&PackObserver::WorkPeriod, fields, layout, number);
    // The content checks and the reading of the sub-line count run only on lines that CheckLine
    // accepts.
    if (!CheckLine(fields, layout, number))
        return;
    // A layout marked Guessed turns the period and count findings into warnings instead of errors.
    const Severity level = layout.Guessed ? Severity::Warning : Severity::Error;
    WorkNumber(fields, layout, number);
    WorkPeriod(fields, layout, number, level);
    // Each work line declares its own sub-line count, so the count and the tally are reset here
    // for the lines that follow.
    record_.SubLines = DeclaredAt(fields, layout, Role::SubLineCount, number);
    record_.SubLinesSeen = 0;
    record_.SubLinesTold = false;
    // Example: a declared count above kMaxSubLines is reported once. The count is then capped at
    // the maximum, and SubLinesTold is set so that ExtraSubLine and CloseSubLines skip the count
    // comparison and do not report the same line a second time.
    if (record_.SubLines.Value && *record_.SubLines.Value > kMaxSubLines) {
        Add(number, record_.SubLines.Column, level, FindingKind::FieldForm,
            words::TooManySubLines(FieldName(*record_.SubLines.Field), *record_.SubLines.Value, kMaxSubLines));
        record_.SubLines.Value = std::min(*record_.SubLines.Value, kMaxSubLines);
        record_.SubLinesTold = true;
    }
}

// Periods are numbered from 1, ascending.
template <class Fields> void PackCheck::WorkNumber(const Fields& fields, const Layout& layout, long long number)
{
    // NumberAt returns nothing for an empty or unreadable field. That case returns at once and
    // leaves LastWorkNumber unchanged.
    const int k = layout.FieldOf(Role::WorkNumber);
    const auto workNumber = NumberAt(fields, k);
    if (!workNumber)
        return;
    // The else-if means a zero is reported only as zero, never also as out of order.
    if (*workNumber == 0)
        Add(number, fields.Column(k), Severity::Warning, FindingKind::Count,
            words::WorkNumberZero(FieldName(layout.Field(k))));
    else if (*workNumber <= record_.LastWorkNumber)
        Add(number, fields.Column(k), Severity::Warning, FindingKind::Count,
            words::WorkNumberOutOfOrder(FieldName(layout.Field(k)), *workNumber, record_.LastWorkNumber));
    // Keeps the highest number seen. Example: for numbers 1, 3, 2, 4, the 2 is warned (2 ≤ 3), the
    // mark stays 3, and 4 passes.
    record_.LastWorkNumber = std::max(record_.LastWorkNumber, *workNumber);
}

// Start before end, inside the record's reporting period, after the person's last period.
template <class Fields>
void PackCheck::WorkPeriod(const Fields& fields, const Layout& layout, long long number, Severity level)
{
    // Both dates must be readable. If either is missing, none of the three period checks runs and
    // LastWorkEnd is left as it was.
    const auto start = DateAt(fields, layout.FieldOf(Role::WorkStart));
    const auto end = DateAt(fields, layout.FieldOf(Role::WorkEnd));
    if (!start || !end)
        return;
    const auto columnOf = [&](Role role) { return fields.Column(layout.FieldOf(role)); };
    const auto nameOf = [&](Role role) { return FieldName(layout.Field(layout.FieldOf(role))); };
    if (*start > *end)
        Add(number, columnOf(Role::WorkStart), level, FindingKind::Period,
            words::StartAfterEnd(nameOf(Role::WorkStart), FormatDate(*start), FormatDate(*end)));
    // A zero PeriodStart means the record has no reporting period, so there is nothing to compare
    // with.
    if (record_.PeriodStart != 0 && (*start < record_.PeriodStart || *end > record_.PeriodEnd)) {
        // The finding points at the start column when the start itself lies outside the period,
        // and otherwise at the end column. Example: with a period of 01.01–31.03 and work of
        // 15.02–10.04, the start is inside, so the end column is flagged.
        const Role outside =
            *start < record_.PeriodStart || *start > record_.PeriodEnd ? Role::WorkStart : Role::WorkEnd;
        Add(number, columnOf(outside), level, FindingKind::Period,
            words::WorkOutsidePeriod(nameOf(outside), FormatDate(*start), FormatDate(*end),
                                     FormatDate(record_.PeriodStart), FormatDate(record_.PeriodEnd)));
    }
    // The comparison is ≤, so a period that starts on the day the previous one ended counts as
    // overlapping. Example: the previous period ends 31.03 and the next starts 31.03, which is
    // warned.
    if (record_.LastWorkEnd != 0 && *start <= record_.LastWorkEnd)
        Add(number, columnOf(Role::WorkStart), level, FindingKind::Period,
            words::WorkOverlaps(nameOf(Role::WorkStart), FormatDate(*start), FormatDate(record_.LastWorkEnd)));
    // The max keeps the latest end, so a short period inside an earlier long one does not pull the
    // mark back.
    record_.LastWorkEnd = std::max(record_.LastWorkEnd, *end);
}

void PackCheck::SubLine(const SplitLine& fields, long long number)
{
    // This tally is compared with the declared count in CloseSubLines.
    ++record_.SubLinesSeen;
    record_.AfterWork = true;
    // Uses the version saved by the work line above, not the pack's version, so sub-lines under a
    // 02.40-shaped work line are read as 02.40.
    const Layout& layout = BodyLayout(record_.SubVersion, LineKind::WorkSub);
    Observe(&PackObserver::WorkSubLine, fields, layout, number);
    // The result of CheckLine is not used here: a sub-line has no further checks to skip.
    CheckLine(fields, layout, number);
}

// Reports whether a line has exactly the field count of a sub-line, which lets a caller treat an
// extra line as a sub-line. It answers false when no count was declared, or when the count was
// already reported as too large.
bool PackCheck::ExtraSubLine(std::string_view line) const
{
    if (!record_.SubLines.Value || record_.SubLinesTold)
        return false;  // nothing to compare it with
    // Splits the raw line only to count its fields. Nothing is stored, which keeps the method
    // const.
    return SplitLine(line).Count() == BodyLayout(record_.SubVersion, LineKind::WorkSub).FieldCount;
}

void PackCheck::CloseSubLines()
{
    if (!record_.SubLines.Value && record_.SubLinesSeen == 0)
        return;  // the common case, on every line
    // Compares only when a count was declared and it was not already reported as over the maximum.
    if (record_.SubLines.Value && !record_.SubLinesTold)
        CompareCount(record_.SubLines, record_.SubLinesSeen, words::SubLinesAfter());
    // Clears the declared count and the tally, so lines after this point are not counted against
    // the last work line.
    record_.SubLines = Declared();
    record_.SubLinesSeen = 0;
}

// The template is defined in this .cpp file, so these two explicit instantiations provide WorkLine
// for both field sources. WorkNumber and WorkPeriod are instantiated through it.
template void PackCheck::WorkLine(const LineJudge&, long long);
template void PackCheck::WorkLine(const SplitLine&, long long);

}  // namespace tovrin::record_check
