#pragma once

#include "record_check/check_report.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin::pack_view {

using Kopecks = std::optional<std::int64_t>;
// a + b; nothing when either is nothing or the sum leaves 64 bits.
Kopecks Plus(Kopecks a, Kopecks b);

// The five amounts a pack line totals over its records, in its order.
enum class Total { Accrued, SickLeave, Contribution1, Contribution2, Contribution3 };
inline constexpr std::size_t kTotals = 5;

// The head of a pack: who sent it, which pack it is, what it holds. Texts in UTF-8 without
// their quotes; empty where the file does not have them.
struct PackHead {
    std::string Version;  // "04.00", "03.00", "02.xx", "02.40"
    std::string RegistrationNumber, Inn, Kpp, InsurerName;
    std::string PackNumber, PackDate;  // the date as the file writes it, ДД.ММ.ГГГГ
    std::string Kind;                  // "ИН30", "ИНДС", "СВОД"
    std::optional<long long> PeriodCode, PeriodYear;
    std::optional<long long> DeclaredCount;  // ТИПД: the number of documents
    // ПАЧК fields 15 to 19 (04.00 only), with the line and columns they stand at.
    std::array<Kopecks, kTotals> PackTotals{};
    bool HasPackTotals = false;
    long long PackLine = 0;
};

// A stretch of the contents' text store, in one word: a terabyte of text at most, and a
// field of a line no longer than a line may be.
struct TextSpan {
    std::uint64_t Start : 40 = 0;
    std::uint64_t Size : 24 = 0;
};

// Where a field a table shows stands on its line: 0 when the line has no such field.
enum class PersonField {
    Document,
    FormType,
    Insured,
    Surname,
    FirstName,
    Patronymic,
    Accrued,
    SickLeave,
    Contributions
};
inline constexpr std::size_t kPersonFields = 9;

// One record of an individual pack (ИН20 … ИН42, ИНДС) or the summary record (СВОД).
struct Person {
    long long Line = 0;
    std::optional<long long> Document;
    TextSpan FormType, Insured, Surname, FirstName, Patronymic;
    std::array<Kopecks, kTotals> Amounts{};    // of those the layout has
    Kopecks Contributions;                     // the sum of the three, when the layout has them
    int PeriodStart = 0, PeriodEnd = 0;        // YYYYMMDD the record reports; 0 when unknown
    std::uint32_t FirstMonth = 0, Months = 0;  // into PackContents::Months
    std::uint32_t FirstWork = 0, Works = 0;    // into PackContents::Works
    std::uint32_t Errors = 0, Warnings = 0;    // every finding on its lines, kept or only counted
    std::array<int, kPersonFields> Columns{};  // of its record line's fields
};

// An НЧСЛ line, or an ОБЩС line of a summary record; a person has a dozen of them, so they
// are kept in 24 bytes each.
struct MonthLine {
    std::int64_t AccruedValue = 0, SickLeaveValue = 0;
    std::uint32_t After = 0;  // lines after its record's (at most 2^32 - 1)
    std::uint8_t Month = 0;   // 1 to 12; 0 when unreadable
    bool AccruedRead = false, SickLeaveRead = false;

    Kopecks Accrued() const { return AccruedRead ? Kopecks(AccruedValue) : std::nullopt; }
    Kopecks SickLeave() const { return SickLeaveRead ? Kopecks(SickLeaveValue) : std::nullopt; }
    void Set(Kopecks accrued, Kopecks sickLeave)
    {
        AccruedRead = accrued.has_value();
        AccruedValue = accrued.value_or(0);
        SickLeaveRead = sickLeave.has_value();
        SickLeaveValue = sickLeave.value_or(0);
    }
};

// What an ОБЩС line holds beside its month: the average headcount, the contributions charged
// and paid, and the findings on its line (a summary pack's table shows its lines as rows).
struct MonthTotalExtra {
    std::optional<long long> Headcount;
    Kopecks Charged, Paid;
    std::uint32_t Errors = 0, Warnings = 0;
};

// A work period (СТАЖ) with its preferential sub-lines.
struct WorkPeriod {
    long long Line = 0;
    std::optional<long long> Number;
    int Start = 0, End = 0;  // YYYYMMDD; 0 when unreadable
    TextSpan Codes;          // its conditions' codes, then each sub-line's, "; " between
    std::uint32_t SubLines = 0;
};

// Where a kept finding leads: its person (or none, for the head and the file's bytes) and
// there the table column, month or work period.
struct PlacedFinding {
    record_check::Finding Finding;
    long long Person = -1;  // index into Persons (individual packs) or into Months (summary)
    std::optional<PersonField> Field;
    long long Month = -1;  // index into Months
    long long Work = -1;   // index into Works
};

// What a pack holds, read by the check in one pass: the head, the records with their months
// and work periods, and the findings placed on them. Texts are kept in one store, so that a
// person costs a few hundred bytes whatever the file.
class PackContents {
public:
    PackHead Head;
    // In blocks, not one array each: a large pack neither copies them as they grow nor keeps
    // room for as many again.
    std::deque<Person> Persons;
    std::deque<MonthLine> Months;             // НЧСЛ or ОБЩС lines, each person's in a row
    std::deque<MonthTotalExtra> MonthTotals;  // a summary pack's: beside Months, one for one
    std::deque<WorkPeriod> Works;
    std::vector<PlacedFinding> Findings;  // the report's kept findings, in line order
    record_check::CheckReport Report;
    std::uint32_t HeadErrors = 0, HeadWarnings = 0;  // on the head and before the first record

    bool Summary() const { return Head.Kind == "СВОД"; }
    // The line of a month of `person`.
    static long long LineOf(const Person& person, const MonthLine& month) { return person.Line + month.After; }
    std::string_view Text(TextSpan span) const { return std::string_view(texts_).substr(span.Start, span.Size); }
    TextSpan Store(std::string_view text);
    // Adds `text` to `span`, the last text stored.
    void Extend(TextSpan& span, std::string_view text);

    // The sum over the records of total `t` (nothing when one of them could not be read or
    // the sum does not fit), and over the ОБЩС lines of a summary pack.
    Kopecks RecordsSum(Total t) const;
    Kopecks MonthsSum(int field) const;  // 0 accrued, 1 sick leave, 2 charged, 3 paid

    // The person whose lines hold line `line`: the last record at or before it; -1 before
    // the first.
    long long PersonAt(long long line) const;

    // Memory the contents take, for the benchmark.
    std::size_t Bytes() const;

private:
    std::string texts_;
};

}  // namespace tovrin::pack_view
