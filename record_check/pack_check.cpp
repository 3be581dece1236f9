/*
 * Routes each line of a pack to the head or body checks of PackCheck. The constructor prepares the
 * field-1 kinds quoted and in code page 866, the form they are compared in. Line sends the first
 * kHeadLines lines to Head and the rest to Body. Body classifies a line by its field 1 and passes
 * it to the sub-line, record or under-record checks, or reports it as out of place. End reports a
 * head that never finished, runs pack rules still pending, and closes the pack. Once stopped_ is
 * set, nothing more is checked.
 */
#include "record_check/pack_check.h"

#include "record_check/field_form.h"
#include "record_check/field_values.h"
#include "record_check/pack_field_access.h"
#include "record_check/record_check_messages.h"
#include "record_text/record_format.h"
#include "record_text/text_encoding.h"

#include <algorithm>
#include <utility>

namespace tovrin::record_check {

namespace {

namespace words = record_check_messages;
using line_layouts::LineKind;
using line_layouts::Version;
using pack_fields::WithFields;

// Field 1 as the file holds a kind: `"ИН30"` in code page 866.
std::string KindCp866(std::string_view utf8) { return Utf8ToCp866(record_format::Quoted(utf8)); }

}  // namespace

PackCheck::PackCheck(CheckReport& report)
    : report_(&report), headerKind_(KindCp866(record_format::kHeaderKind)),
      individualKind_(KindCp866(record_format::kIndividualKind))
{
    // Only the V0400 record kinds are listed, to tell a record of another kind from a line of no
    // pack.
    for (const std::string& kind : line_layouts::PackKinds(Version::V0400))
        recordKinds_.push_back(KindCp866(kind));
}

void PackCheck::Add(long long line, int column, Severity level, FindingKind kind, std::string text)
{
    report_->Add(Finding{line, column, level, kind, std::move(text)});
}

void PackCheck::Line(std::string_view line, long long number)
{
    if (stopped_)
        return;
    // Head lines are always split; body lines may instead be judged in one pass.
    if (number <= record_format::kHeadLines)
        Head(SplitLine(line), line, number);
    else
        Body(line, number);
}

void PackCheck::End(long long lines)
{
    if (stopped_)
        return;
    if (!headDone_) {
        Add(std::max(lines, 1LL), 1, Severity::Error, FindingKind::Head, words::TooFewLines(lines));
        return;
    }
    // These rules normally run at the first body line; running them here keeps them from being
    // skipped.
    if (packRulesPending_) {  // a pack of no lines below its head
        packRulesPending_ = false;
        PackPeriodRules();
        PackCodeRules();
    }
    FinishPack();
}

void PackCheck::Body(std::string_view line, long long number)
{
    if (!headDone_)
        return;
    // The kinds in the order they are met (most lines are НЧСЛ): one comparison for most lines.
    const bool isEarnings = OfKind(line, earningsWord_, earningsLayout_->NameCp866);
    const bool isRecord = !isEarnings && OfKind(line, recordWord_, recordLayout_->NameCp866);
    const bool isWork = !isEarnings && !isRecord && OfKind(line, workWord_, workLayout_->NameCp866);
    const bool isMonthTotal =
        !isEarnings && !isRecord && !isWork && OfKind(line, monthTotalWord_, monthTotalLayout_->NameCp866);
    bool known = isRecord || isEarnings || isWork || isMonthTotal;
    // Field 1 as it stands, for the other kinds and for what is said of them.
    const std::string_view kind = known ? std::string_view() : line.substr(0, line.find(','));
    const bool isHeader = !known && kind == headerKind_;
    const bool otherRecord = !known && !isHeader
        && (kind == individualKind_ || std::find(recordKinds_.begin(), recordKinds_.end(), kind) != recordKinds_.end());
    known = known || isHeader || otherRecord;

    bool switched = false;
    // At the first body line, RecordsOfAnotherKind may replace packKind_ and recordLayout_ before
    // the period and code rules run. Those rules then see the kind the records really have.
    if (packRulesPending_) {
        packRulesPending_ = false;
        switched = otherRecord && RecordsOfAnotherKind(kind, number);
        PackPeriodRules();
        PackCodeRules();
    }
    // The flag is consumed here, so only the line directly after one that set it is considered as
    // a sub-line.
    const bool afterWork = record_.AfterWork;
    record_.AfterWork = false;
    // An unrecognised line after a work line counts as a sub-line in two cases: fewer than the
    // declared count have been seen, or it has the shape of one more.
    if (!known && !line.empty() && afterWork
        && ((record_.SubLines.Value && record_.SubLinesSeen < *record_.SubLines.Value) || ExtraSubLine(line))) {
        SubLine(SplitLine(line), number);
        return;
    }
    // Any other line ends the run of sub-lines before it is judged itself.
    CloseSubLines();
    if (line.empty()) {
        Add(number, 1, Severity::Error, FindingKind::Placement, words::EmptyLine());
    } else if (isHeader) {
        Add(number, 1, Severity::Error, FindingKind::Head, words::SecondPack());
        // The first pack's totals are finished before checking stops for good.
        FinishPack();
        stopped_ = true;
    } else if (otherRecord && !switched) {
        Add(number, 1, Severity::Error, FindingKind::Placement, words::RecordOfOtherKind(ShownKind(kind), packKind_));
    } else if (isRecord || otherRecord) {
        WithFields(recordJudge_, line, [&](const auto& fields) { StartRecord(fields, number); });
    } else if (!isEarnings && !isWork && !isMonthTotal) {
        Add(number, 1, Severity::Error, FindingKind::Placement, words::LineOfOtherPack(ShownKind(kind), packKind_));
    } else {
        UnderRecord(line, number, isEarnings ? LineKind::Earnings : isWork ? LineKind::Work : LineKind::MonthTotal);
    }
}

bool PackCheck::RecordsOfAnotherKind(std::string_view kind, long long number)
{
    // Only on the first line below the head, and not in a later part, which starts at a
    // record of the pack's kind.
    if (records_ != 0 || recordsBefore_ != 0 || typeLine_ == 0)
        return false;
    // The quoted code page 866 kind is unquoted and converted to UTF-8 for the layout lookup.
    // Without a layout, nothing changes and the caller reports the record.
    const auto inner = Unquoted(kind);
    const std::string actual = inner ? Cp866ToUtf8(*inner) : std::string();
    const Layout* layout = line_layouts::RecordLayout(version_, actual);
    if (layout == nullptr)
        return false;
    const Layout& typeLayout = line_layouts::HeadLayout(version_, LineKind::PackType);
    Add(typeLine_, typeKindColumn_, Severity::Error, FindingKind::Head,
        words::PackOfAnotherKind(FieldName(typeLayout.Field(typeLayout.FieldOf(Role::TypeKind))), packKind_, actual,
                                 number));
    packKind_ = actual;
    recordLayout_ = layout;
    // HeadEnd rebuilds the layouts, judges, kind words and the permitted child lines for the new
    // record layout.
    HeadEnd();
    return true;
}

void PackCheck::UnderRecord(std::string_view line, long long number, LineKind kind)
{
    const bool isEarnings = kind == LineKind::Earnings;
    const bool isWork = kind == LineKind::Work;
    const std::string& lineName = (isEarnings ? earningsLayout_ : isWork ? workLayout_ : monthTotalLayout_)->Name;
    // record_.Open stays false until the first record, so lines before it are refused.
    if (!record_.Open) {
        Add(number, 1, Severity::Error, FindingKind::Placement, words::LineBeforeFirstRecord(lineName));
        return;
    }
    // The holds flags come from the record layout in HeadEnd.
    if (!(isEarnings ? holdsEarnings_ : isWork ? holdsWork_ : holdsMonthTotals_)) {
        Add(number, 1, Severity::Error, FindingKind::Placement,
            words::LineNotUnder(lineName, record_.RecordLayout->Name));
        return;
    }
    if (isEarnings)
        WithFields(earningsJudge_, line, [&](const auto& fields) { EarningsLine(fields, number); });
    else if (isWork)
        WithFields(workJudge_, line, [&](const auto& fields) { WorkLine(fields, number); });
    else
        WithFields(monthTotalJudge_, line, [&](const auto& fields) { MonthTotalLine(fields, number); });
}

}  // namespace tovrin::record_check
