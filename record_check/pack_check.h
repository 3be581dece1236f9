#pragma once

#include "format_rules/line_layouts.h"
#include "record_check/check_report.h"
#include "record_check/insured_set.h"
#include "record_check/line_judge.h"
#include "record_check/pack_observer.h"
#include "record_check/split_line.h"
#include "record_check/stated_value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin::record_check {

// The lines of one pack checked one at a time against their layouts, and the rules that
// compare lines: counts, sums and periods. Holds a few numbers per open record and the set of
// insurance numbers seen, nothing else, whatever the size of the file.
class PackCheck {
public:
    explicit PackCheck(CheckReport& report);

    // Line `number` (from 1), code page 866, without its line end.
    void Line(std::string_view line, long long number);
    // The same for a line known to hold no invalid character (FileBytes::Line said it is plain).
    void PlainLine(std::string_view line, long long number);
    // Most lines of a pack are НЧСЛ lines of one shape: true when `line` (number 2 or later,
    // whole) is such a line, plain code page 866 text, and nothing is to be said about it; it
    // has then been counted and summed in one pass over its bytes. False leaves everything as
    // it was: the line is then to be checked in full (FileBytes, then Line).
    bool QuickLine(std::string_view line);
    // The same for the line at the start of `bytes` (the reader's block, line 2 or later) when
    // it ends there in CR LF: its length, having counted it; 0 when it is to be read as usual.
    std::size_t QuickLineAhead(std::string_view bytes);
    // After the last line: the counts and totals of the pack.
    void End(long long lines);
    // Tells `observer` every line of the pack as it is read (null: nobody). Set before the
    // first line; the quick reading of НЧСЛ lines is then given up, so that every line is told.
    void SetObserver(PackObserver* observer) { observer_ = observer; }

    // A large file is checked in two parts at once: this check to the first record at or after
    // the middle, and a later one from there to the end. Each part needs only the head from the
    // check before it, but for the number of records before it, which the later part takes
    // from its first record's document number; the parts are then joined where that was so.
    // True once the head is read whole and the pack's records are numbered.
    bool Divisible() const;
    // Field 1 of the pack's records and its comma, as the file holds them: a later part starts
    // at such a line.
    std::string RecordStart() const;
    // The check of a later part, as this one after the head; its findings go to `report`.
    PackCheck LaterPart(CheckReport& report) const;
    // At the end of a part: the record still open is closed, as the next part's first record
    // would close it.
    void EndPart();
    // True when `later`, the next part, checked its lines as this check would have gone on:
    // its count of the records before it was right, no person is in both parts, and its sums
    // added to these stay exact.
    bool ContinuedBy(const PackCheck& later) const;
    // Takes on the counts and sums of `later` (ContinuedBy it): End then tells the whole pack.
    void Absorb(const PackCheck& later);

private:
    using Layout = line_layouts::LineLayout;
    using Role = line_layouts::Role;

    struct OpenRecord {
        bool Open = false;
        const Layout* RecordLayout = nullptr;
        bool FieldsOk = false;
        Declared Earnings, Work, MonthTotals;
        long long EarningsSeen = 0, WorkSeen = 0, MonthTotalsSeen = 0;
        std::array<Written, 2> Amounts;
        std::array<std::int64_t, 2> LineSums{};
        bool SumsOk = true;
        unsigned MonthsSeen = 0;
        int LastMonth = 0;
        int PeriodStart = 0, PeriodEnd = 0;  // YYYYMMDD; 0 when unknown
        int FirstMonth = 1, LastPeriodMonth = 12;
        long long LastWorkNumber = 0;
        int LastWorkEnd = 0;
        Declared SubLines;
        long long SubLinesSeen = 0;
        bool SubLinesTold = false;  // the count was wrong in itself: not compared again
        bool AfterWork = false;     // the line before was a work line or one of its sub-lines
        line_layouts::Version SubVersion = line_layouts::Version::V0400;
    };

    // The fast path of НЧСЛ lines (pack_quick_line.cpp).
    bool QuickRead(const char*& p, const char* end, int& month, std::array<std::int64_t, 2>& amounts) const;
    bool QuickApply(int month, const std::array<std::int64_t, 2>& amounts);

    // The head (pack_head.cpp).
    void Head(const SplitLine& fields, std::string_view line, long long number);
    bool HeadStart(const SplitLine& fields);
    void ReadPackLine(const SplitLine& fields, const Layout& layout, long long number);
    void ReadTypeLine(const SplitLine& fields, const Layout& layout, long long number);
    void HeadEnd();
    void PackPeriodRules();
    void PackCodeRules();

    // Where a line stands (pack_check.cpp).
    void Body(std::string_view line, long long number);
    // The line under the open record, once its kind is known to belong to the pack.
    void UnderRecord(std::string_view line, long long number, line_layouts::LineKind kind);
    // The first record of the pack is of another kind than line 4 names: told there once, and
    // the pack read as of the kind of its records.
    bool RecordsOfAnotherKind(std::string_view kind, long long number);

    // Records and their month lines (pack_records.cpp).
    template <class Fields> void StartRecord(const Fields& fields, long long number);
    template <class Fields> void RecordNumberAndName(const Fields& fields, const Layout& layout, long long number);
    template <class Fields> void RecordPeriod(const Fields& fields, const Layout& layout, long long number);
    template <class Fields> void RecordAmounts(const Fields& fields, const Layout& layout, long long number);
    template <class Fields> void EarningsLine(const Fields& fields, long long number);
    template <class Fields> void MonthTotalLine(const Fields& fields, long long number);
    template <class Fields> void Month(const Fields& fields, const Layout& layout, long long number, bool individual);

    // Work lines and their sub-lines (pack_work_lines.cpp).
    template <class Fields> void WorkLine(const Fields& fields, long long number);
    template <class Fields>
    void WorkPeriod(const Fields& fields, const Layout& layout, long long number, Severity level);
    template <class Fields> void WorkNumber(const Fields& fields, const Layout& layout, long long number);
    void SubLine(const SplitLine& fields, long long number);
    // A line after the sub-lines a work line announced that has the shape of one more.
    bool ExtraSubLine(std::string_view line) const;
    void CloseSubLines();

    // Counts and sums, when the lines they speak of are done (pack_sums.cpp).
    void CloseRecord();
    void FinishPack();
    // written against sum: exact is clean, within a rouble a warning, more an error.
    void CompareSum(const Written& written, std::int64_t sum, std::string_view what);
    void CompareCount(const Declared& declared, long long seen, std::string_view what);

    // The fields of one line against its layout (pack_line_form.cpp). CheckLine checks the
    // field count and every field's form; false when the count is wrong (the fields then
    // cannot be told apart). A line the judge found sound has only its control numbers left
    // to check.
    bool CheckLine(const SplitLine& fields, const Layout& layout, long long number);
    bool CheckLine(const LineJudge& fields, const Layout& layout, long long number);
    // The form check of one field, told as a finding when it finds something.
    void FieldFinding(std::string_view value, int column, const line_layouts::FieldLayout& field, Severity level,
                      long long number);
    template <class Fields> void CheckControlNumbers(const Fields& fields, const Layout& layout, long long number);
    void InsuredControl(std::string_view value, int column, const line_layouts::FieldLayout& field, Severity level,
                        long long number);
    void RequisiteControl(std::string_view value, int column, const line_layouts::FieldLayout& field, Severity level,
                          long long number);
    // Amount field k of the line last checked (read once, by CheckLine or by the judge).
    std::optional<std::int64_t> LineAmount(const SplitLine& fields, int k) const;
    static std::optional<std::int64_t> LineAmount(const LineJudge& fields, int k);

    void Add(long long line, int column, Severity level, FindingKind kind, std::string text);
    // Tells the observer, when there is one, the line just cut.
    template <class Fields>
    void Observe(void (PackObserver::*tell)(const ObservedLine&), const Fields& fields, const Layout& layout,
                 long long number) const
    {
        if (observer_ != nullptr)
            (observer_->*tell)(ObservedLine(fields, layout, number));
    }

    PackCheck(const PackCheck&) = default;  // for LaterPart only

    static constexpr long long kRecordsUnknown = -1;  // a later part before its first record
    static constexpr long long kRecordsUntold = -2;   // its first record's number could not be read

    CheckReport* report_;
    PackObserver* observer_ = nullptr;
    // Field 1 of the kinds, as the file holds them: compared on every line.
    std::string headerKind_, individualKind_;
    std::vector<std::string> recordKinds_;
    const Layout* earningsLayout_ = nullptr;
    const Layout* workLayout_ = nullptr;
    const Layout* monthTotalLayout_ = nullptr;
    // The same layouts as judges of a whole line in one pass (recordJudge_ for recordLayout_).
    LineJudge recordJudge_, earningsJudge_, workJudge_, monthTotalJudge_;
    bool quickEarnings_ = false;  // the НЧСЛ layout is the shape QuickLine reads
    // Field 1 of a kind and its comma, `"НЧСЛ",`, as the first bytes of a word, where they fit in
    // one: a line of eight bytes or more is of that kind exactly when its first word starts so.
    struct KindWord {
        std::uint64_t Prefix = 0, Mask = 0;
        bool Usable = false;
        explicit KindWord(const std::string& nameCp866 = {});
    };
    static bool OfKind(std::string_view line, const KindWord& word, const std::string& nameCp866);
    KindWord earningsWord_, recordWord_, workWord_, monthTotalWord_;
    bool holdsEarnings_ = false, holdsWork_ = false, holdsMonthTotals_ = false;  // under the pack's records
    bool stopped_ = false;  // the head is broken or a second pack began: lines are not checked further
    bool headDone_ = false;
    bool packRulesPending_ = false;
    bool linePlain_ =
        false;  // the line being read holds no invalid character, known from its bytes  // the rules of line 3 that depend on the kind of the records
    line_layouts::Version version_ = line_layouts::Version::V0400;
    const Layout* recordLayout_ = nullptr;
    std::string packKind_;  // UTF-8
    bool individualPack_ = false;
    std::array<Written, 5> packTotals_;        // ПАЧК fields 15 to 19 (04.00)
    Declared packCode_, packYear_, dataYear_;  // ПАЧК fields 13, 14 and 7
    long long packLine_ = 0;
    std::string packLineText_;  // line 3 of a 04.00 pack, for the rules that need the kind of line 4
    long long typeLine_ = 0;
    int typeKindColumn_ = 1;
    // 04.00 work lines of the 02.40 shape: told once, for the whole pack.
    long long oldWorkLines_ = 0, firstOldWorkLine_ = 0;
    Declared typeCount_;
    long long records_ = 0;
    long long recordsBefore_ = 0;  // records before this part: 0 for the first, taken for a later one
    std::array<std::int64_t, 5> recordSums_{};
    bool recordSumsOk_ = true;
    bool sumsLarge_ = false;  // a sum of the records reached kLargeSum
    InsuredSet insured_;
    OpenRecord record_;
    // The amounts of the line last checked, by field (from 1): set by CheckLine for its amount fields.
    std::array<std::optional<std::int64_t>, SplitLine::kKept> lineAmounts_{};
};

}  // namespace tovrin::record_check
