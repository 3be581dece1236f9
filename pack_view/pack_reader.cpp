/*
 * Builds a pack's contents from the check's callbacks as it walks the file once. Head lines fill
 * the head, and each record line appends a person. Month, summary-total and work lines are
 * appended to the shared deques and counted on the last person, so each person's month and work
 * lines form one unbroken run that starts at its FirstMonth and FirstWork. Findings are counted on
 * the person whose lines hold them; a finding for a line not yet told waits in pending_ until Seen
 * reaches that line. Finish flushes what still waits, places the report's kept findings and moves
 * the contents out, so the reader is spent afterwards.
 */
#include "pack_view/pack_reader.h"

#include "record_check/field_values.h"
#include "record_text/text_encoding.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tovrin::pack_view {

namespace {

using line_layouts::FieldType;
using line_layouts::LineKind;
using line_layouts::Role;
using record_check::ObservedLine;
using record_check::ParseCount;
using record_check::ParseKopecks;

// The callback fires only when the record count is a multiple of this, at records 1024, 2048 and
// so on, so a pack with fewer records never calls it.
constexpr long long kProgressEvery = 1024;  // records between two progress calls

// A text field as shown: UTF-8, without its quotes.
std::string Shown(std::string_view field) { return Cp866ToUtf8(record_check::Unquoted(field).value_or(field)); }

// Returns the date as YYYYMMDD, or 0 when ParseDate gives nothing; the form flag it sets is not
// used here.
int DateOf(std::string_view field)
{
    bool formOk = false;
    return record_check::ParseDate(field, formOk).value_or(0);
}

// Uses the Gregorian leap rule: 2000 and 2004 get 29 days in February, 1900 gets 28. `month` must
// be 1 to 12, or the index leaves the table.
int LastDay(int year, int month)
{
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The record's reporting period: its code and year, a whole year (ИН41), or its own dates (ИН42).
void ReadPeriod(const ObservedLine& line, Person& person)
{
    const auto& layout = line.Layout();
    // A layout with its own start date takes that date and the end date as the period, each 0 when
    // it cannot be read.
    if (layout.FieldOf(Role::WorkStart) != 0) {
        person.PeriodStart = DateOf(line.Of(Role::WorkStart));
        person.PeriodEnd = DateOf(line.Of(Role::WorkEnd));
        return;
    }
    const auto year = ParseCount(line.Of(Role::PeriodYear));
    const auto code =
        layout.FieldOf(Role::PeriodCode) != 0 ? ParseCount(line.Of(Role::PeriodCode)) : std::optional<long long>(0);
    int first = 0;
    int last = 0;
    // A missing value, a year outside 1900 to 9999 or a code that PeriodMonths rejects leaves both
    // dates at 0, that is unknown. The year bound keeps y * 10000 inside an int.
    if (!year || !code || *year < 1900 || *year > 9999 || !record_check::PeriodMonths(*code, first, last))
        return;
    const int y = static_cast<int>(*year);
    // For year 2002 and months 1 to 6, this gives 20020101 to 20020630.
    person.PeriodStart = y * 10000 + first * 100 + 1;
    person.PeriodEnd = y * 10000 + last * 100 + LastDay(y, last);
}

// The values a work line or sub-line names: its text fields after the dates that are not empty.
std::string Codes(const ObservedLine& line)
{
    std::string codes;
    const auto& layout = line.Layout();
    // Starts after whichever of the end date and the work number stands later, or at field 1 when
    // the layout has neither. It stops at the line's last field and at the layout's. Text fields
    // "A", "" and "B" give "A, B".
    for (int k = std::max(layout.FieldOf(Role::WorkEnd), layout.FieldOf(Role::WorkNumber)) + 1;
         k <= line.Count() && k <= layout.FieldCount; ++k) {
        if (layout.Field(k).Type != FieldType::Text)
            continue;
        const std::string value = Shown(line.Field(k));
        if (!value.empty())
            codes += (codes.empty() ? "" : ", ") + value;
    }
    return codes;
}

}  // namespace

PackReader::PackReader(ReadProgress progress) : progress_(std::move(progress)) { }

void PackReader::HeadLine(const ObservedLine& line)
{
    // Telling the line first lets findings held for it be counted now; before the first record
    // they go to the head's counts.
    Seen(line.Number());
    PackHead& head = contents_.Head;
    const auto& layout = line.Layout();
    switch (layout.Kind) {
    case LineKind::Header:
        head.Version = std::string(line_layouts::VersionName(layout.LayoutVersion));
        break;
    case LineKind::Insurer:
        head.RegistrationNumber = Shown(line.Of(Role::RegistrationNumber));
        head.Inn = Shown(line.Of(Role::Inn));
        head.Kpp = Shown(line.Of(Role::Kpp));
        // The insurer's name is its layout's last field, read only when the line is whole;
        // otherwise it stays empty.
        head.InsurerName = line.Whole() ? Shown(line.Field(layout.FieldCount)) : std::string();
        break;
    case LineKind::Pack: {
        head.PackNumber = Shown(line.Of(Role::PackNumber));
        // No role names the pack date, so the layout's first field of date type is taken as that
        // date.
        const auto date = std::find_if(layout.Fields.begin(), layout.Fields.end(),
                                       [](const auto& field) { return field.Type == FieldType::Date; });
        if (date != layout.Fields.end() && line.Whole())
            head.PackDate = Shown(line.Field(date->Number));
        // A layout with a data year that reads as non-zero makes the pack yearly: the year "2003"
        // gives code 0 and year 2003. Any other pack reads its own period code and year.
        const bool yearly = layout.FieldOf(Role::DataYear) != 0 && ParseCount(line.Of(Role::DataYear)).value_or(0) != 0;
        head.PeriodCode = yearly ? std::optional<long long>(0) : ParseCount(line.Of(Role::PackPeriodCode));
        head.PeriodYear = ParseCount(line.Of(yearly ? Role::DataYear : Role::PackPeriodYear));
        const std::array<Role, kTotals> totals = {Role::PackAccrued, Role::PackSickLeave, Role::PackContribution1,
                                                  Role::PackContribution2, Role::PackContribution3};
        head.HasPackTotals = layout.FieldOf(Role::PackAccrued) != 0;
        for (std::size_t i = 0; i < totals.size(); ++i)
            head.PackTotals[i] = ParseKopecks(line.Of(totals[i]));
        head.PackLine = line.Number();
        break;
    }
    case LineKind::PackType:
        head.Kind = Shown(line.Of(Role::TypeKind));
        head.DeclaredCount = ParseCount(line.Of(Role::TypeCount));
        break;
    default:
        break;
    }
}

void PackReader::Record(const ObservedLine& line)
{
    // FirstMonth and FirstWork are the deques' current sizes, so the month and work lines that
    // follow, up to the next record, are counted as this person's run.
    Person& person = contents_.Persons.emplace_back();
    person.Line = line.Number();
    person.FirstMonth = static_cast<std::uint32_t>(contents_.Months.size());
    person.FirstWork = static_cast<std::uint32_t>(contents_.Works.size());
    const auto& layout = line.Layout();
    // Notes the field's column, or 0 when the line is not whole, and stores the shown text in the
    // shared store, returning its span.
    const auto text = [&](Role role, PersonField field) {
        person.Columns[static_cast<std::size_t>(field)] = line.Whole() ? line.Column(layout.FieldOf(role)) : 0;
        return contents_.Store(Shown(line.Of(role)));
    };
    person.Document = ParseCount(line.Of(Role::DocumentNumber));
    person.Columns[static_cast<std::size_t>(PersonField::Document)] =
        line.Whole() ? line.Column(layout.FieldOf(Role::DocumentNumber)) : 0;
    person.FormType = text(Role::FormType, PersonField::FormType);
    person.Insured = text(Role::Insured, PersonField::Insured);
    person.Surname = text(Role::Surname, PersonField::Surname);
    person.FirstName = text(Role::FirstName, PersonField::FirstName);
    // The patronymic has no rule of its own: it follows the first name in every layout.
    if (const int first = layout.FieldOf(Role::FirstName); first != 0 && line.Whole()) {
        person.Patronymic = contents_.Store(Shown(line.Field(first + 1)));
        person.Columns[static_cast<std::size_t>(PersonField::Patronymic)] = line.Column(first + 1);
    }
    const std::array<Role, kTotals> amounts = {Role::Accrued, Role::SickLeave, Role::Contribution1, Role::Contribution2,
                                               Role::Contribution3};
    // Only the amounts the layout has are read; the others stay nothing.
    for (std::size_t i = 0; i < amounts.size(); ++i)
        if (layout.FieldOf(amounts[i]) != 0)
            person.Amounts[i] = ParseKopecks(line.Of(amounts[i]));
    person.Columns[static_cast<std::size_t>(PersonField::Accrued)] =
        line.Whole() ? line.Column(layout.FieldOf(Role::Accrued)) : 0;
    person.Columns[static_cast<std::size_t>(PersonField::SickLeave)] =
        line.Whole() ? line.Column(layout.FieldOf(Role::SickLeave)) : 0;
    if (layout.FieldOf(Role::Contribution1) != 0) {
        person.Columns[static_cast<std::size_t>(PersonField::Contributions)] =
            line.Whole() ? line.Column(layout.FieldOf(Role::Contribution1)) : 0;
        // Plus gives nothing when any part is nothing or when the sum overflows: 100 + 200 + 300
        // gives 600, but with one part unreadable the total is nothing.
        person.Contributions = Plus(person.Amounts[2], Plus(person.Amounts[3], person.Amounts[4]));
    }
    ReadPeriod(line, person);
    // Told only once the person exists, so findings held for this record line are counted on it
    // and not on the person before it.
    Seen(line.Number());
    const auto records = static_cast<long long>(contents_.Persons.size());
    if (progress_ && records % kProgressEvery == 0 && !progress_(records, contents_.Head.DeclaredCount))
        throw ReadingStopped();
}

void PackReader::Month(const ObservedLine& line)
{
    // A month line before any record is dropped, after its line is told.
    Seen(line.Number());
    Person* person = Current();
    if (person == nullptr)
        return;
    MonthLine& month = contents_.Months.emplace_back();
    month.After = static_cast<std::uint32_t>(
        std::min<long long>(line.Number() - person->Line, std::numeric_limits<std::uint32_t>::max()));
    const auto number = ParseCount(line.Of(Role::Month));
    // A month number outside 1 to 12, or an unreadable one, is stored as 0.
    month.Month = number && *number >= 1 && *number <= 12 ? static_cast<std::uint8_t>(*number) : 0;
    month.Set(ParseKopecks(line.Of(Role::MonthAccrued)), ParseKopecks(line.Of(Role::MonthSickLeave)));
    ++person->Months;
}

void PackReader::MonthTotal(const ObservedLine& line)
{
    // Month appends the line to Months, unless no record came first; in that case nothing is added
    // here either.
    Month(line);
    if (Current() == nullptr)
        return;
    MonthTotalExtra& extra = contents_.MonthTotals.emplace_back();
    // Resizing keeps MonthTotals as long as Months, so Count and MonthData can use a month's index
    // for both.
    contents_.MonthTotals.resize(contents_.Months.size());  // one for each month line, as Months
    if (!line.Whole())
        return;
    // The headcount follows the month; the contributions charged and paid end the line.
    const auto& layout = line.Layout();
    // On a whole line, the headcount is the field right after the month, and charged and paid are
    // the layout's last two fields. On a line that is not whole, all three stay nothing.
    extra.Headcount = ParseCount(line.Field(layout.FieldOf(Role::Month) + 1));
    extra.Charged = ParseKopecks(line.Field(layout.FieldCount - 1));
    extra.Paid = ParseKopecks(line.Field(layout.FieldCount));
}

void PackReader::WorkPeriod(const ObservedLine& line)
{
    Seen(line.Number());
    Person* person = Current();
    if (person == nullptr)
        return;
    pack_view::WorkPeriod& work = contents_.Works.emplace_back();
    work.Line = line.Number();
    work.Number = ParseCount(line.Of(Role::WorkNumber));
    work.Start = DateOf(line.Of(Role::WorkStart));
    work.End = DateOf(line.Of(Role::WorkEnd));
    // The codes are stored last on purpose: WorkSubLine extends this span.
    work.Codes = contents_.Store(Codes(line));
    ++person->Works;
}

void PackReader::WorkSubLine(const ObservedLine& line)
{
    Seen(line.Number());
    // A sub-line with no current person, or whose person has no work period yet, is dropped.
    if (Current() == nullptr || Current()->Works == 0)
        return;
    // The period's codes are the last text stored: the sub-line's are added to them.
    pack_view::WorkPeriod& work = contents_.Works.back();
    const std::string codes = Codes(line);
    // Period codes "A" and a sub-line with "B" give "A; льготная строка: B". Empty period codes
    // get no leading "; ".
    contents_.Extend(work.Codes,
                     (work.Codes.Size == 0 ? "" : "; ") + std::string("льготная строка")
                         + (codes.empty() ? "" : ": " + codes));
    ++work.SubLines;
}

void PackReader::Found(const record_check::Finding& finding)
{
    // A finding for a line already told is counted at once. A later one waits, because its record
    // may not be in Persons yet, and PersonAt would then give the wrong person.
    if (finding.Line <= seen_)
        Count(finding.Line, finding.Level == record_check::Severity::Error);
    else
        pending_.push_back({finding.Line, finding.Level == record_check::Severity::Error});
}

void PackReader::Seen(long long line)
{
    // seen_ only grows, so a line told out of order never makes waiting findings count before
    // their line.
    seen_ = std::max(seen_, line);
    if (pending_.empty())
        return;
    // Partitioning moves the ready findings to the front. Their order does not matter, since
    // counting only adds.
    const auto later =
        std::partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.Line <= seen_; });
    for (auto p = pending_.begin(); p != later; ++p)
        Count(p->Line, p->Error);
    pending_.erase(pending_.begin(), later);
}

void PackReader::Count(long long line, bool error)
{
    const long long index = contents_.PersonAt(line);
    if (index < 0) {
        (error ? contents_.HeadErrors : contents_.HeadWarnings) += 1;
        return;
    }
    Person& person = contents_.Persons[static_cast<std::size_t>(index)];
    (error ? person.Errors : person.Warnings) += 1;
    if (!contents_.Summary())
        return;
    // A summary pack's table shows its ОБЩС lines: each keeps its own count.
    const auto begin = contents_.Months.begin() + person.FirstMonth;
    const auto end = begin + person.Months;
    // The binary search relies on each person's month lines having been appended in line order, so
    // their LineOf values grow.
    const auto month = std::lower_bound(
        begin, end, line, [&](const MonthLine& m, long long l) { return PackContents::LineOf(person, m) < l; });
    if (month != end && PackContents::LineOf(person, *month) == line) {
        const auto i = static_cast<std::size_t>(month - contents_.Months.begin());
        // MonthTotals can be shorter than Months when the last month lines were not summary-total
        // lines.
        if (i < contents_.MonthTotals.size())
            (error ? contents_.MonthTotals[i].Errors : contents_.MonthTotals[i].Warnings) += 1;
    }
}

void PackReader::Place(PlacedFinding& placed) const
{
    const long long line = placed.Finding.Line;
    placed.Person = contents_.PersonAt(line);
    if (placed.Person < 0)
        return;
    const Person& person = contents_.Persons[static_cast<std::size_t>(placed.Person)];
    // On the record line itself, the field whose recorded column equals the finding's column is
    // chosen. Column 0 never matches, and when several fields match, the last one wins.
    if (line == person.Line) {
        for (std::size_t f = 0; f < kPersonFields; ++f)
            if (person.Columns[f] != 0 && person.Columns[f] == placed.Finding.Column)
                placed.Field = static_cast<PersonField>(f);
        return;
    }
    const auto months = contents_.Months.begin() + person.FirstMonth;
    const auto month = std::find_if(months, months + person.Months,
                                    [&](const MonthLine& m) { return PackContents::LineOf(person, m) == line; });
    if (month != months + person.Months) {
        placed.Month = month - contents_.Months.begin();
        return;
    }
    // A work line or one of its sub-lines: the last period at or before the line.
    const auto works = contents_.Works.begin() + person.FirstWork;
    // The last period starting at or before the line takes the finding. Work stays -1 when the
    // line comes before the person's first period.
    for (auto work = works; work != works + person.Works && work->Line <= line; ++work)
        placed.Work = work - contents_.Works.begin();
}

PackContents PackReader::Finish(record_check::CheckReport report)
{
    // Telling the largest line flushes every waiting finding, each one counted on the last record
    // at or before its line.
    Seen(std::numeric_limits<long long>::max());
    contents_.Report = std::move(report);
    contents_.Findings.reserve(contents_.Report.Shown().size());
    for (const record_check::Finding& finding : contents_.Report.Shown()) {
        PlacedFinding placed;
        placed.Finding = finding;
        Place(placed);
        contents_.Findings.push_back(std::move(placed));
    }
    // contents_ is moved out, so a second Finish would return an emptied object.
    return std::move(contents_);
}

}  // namespace tovrin::pack_view
