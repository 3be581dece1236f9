/*
 * Builds random but consistent record packs for tests, one shape per layout, in UTF-8 while built
 * and code page 866 when returned. Generate picks the year and period code, then adds records (or
 * one summary) to a Builder. Each record reserves an empty line and adds its НЧСЛ and work lines
 * below it. It then fills its own line through Put once the counts and sums are known. Head then
 * puts four head lines in front, using the amounts gathered in totals, and Generate shifts every
 * kept line number by four. RecordPlace and WorkPlace keep the 1-based line and field numbers that
 * a fault may change.
 */
#include "tests/record_check/pack_generator.h"

#include "record_text/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tovrin::test::generated {

namespace {

using Random = std::mt19937;

// Both bounds are included: Pick(random, 0, 3) gives one of four values, so a test of `!= 0`
// passes three times in four.
int Pick(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

template <class T, std::size_t N> const T& PickOf(Random& random, const std::array<T, N>& values)
{
    return values[static_cast<std::size_t>(Pick(random, 0, static_cast<int>(N) - 1))];
}

std::string Q(const std::string& text) { return "\"" + text + "\""; }

// Writes kopecks as rubles with two decimals: 12345 gives "123.45" and 7 gives "0.07". Only
// non-negative amounts are passed here.
std::string Kopecks(long long kopecks)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", kopecks / 100, kopecks % 100);
    return text;
}

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int month, int year)
{
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month runs from 1 to 12 and indexes the table from 0. February takes 29 days only in a
    // leap year, so 2000 gives 29 and 2001 gives 28.
    return month == 2 && Leap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

int Ymd(int year, int month, int day) { return year * 10000 + month * 100 + day; }

// Days since a fixed start, and back: work periods are cut in days.
int DayNumber(int ymd)
{
    // Counts 1 January 1990 as day 1, so 19900101 gives 1 and 19910101 gives 366. Earlier years
    // are outside its range.
    const int year = ymd / 10000, month = ymd / 100 % 100, day = ymd % 100;
    int days = day;
    for (int y = 1990; y < year; ++y)
        days += Leap(y) ? 366 : 365;
    for (int m = 1; m < month; ++m)
        days += DaysIn(m, year);
    return days;
}

// The inverse of DayNumber for day numbers from 1 on. It takes off whole years, then whole months,
// while the days left exceed them, and the rest is the day of the month. For 366, the year 1990
// takes 365 and leaves 1, which gives 19910101.
int FromDayNumber(int days)
{
    int year = 1990;
    for (; days > (Leap(year) ? 366 : 365); ++year)
        days -= Leap(year) ? 366 : 365;
    int month = 1;
    for (; days > DaysIn(month, year); ++month)
        days -= DaysIn(month, year);
    return Ymd(year, month, days);
}

// The reporting period code: the quarters it covers (0: the year).
std::array<int, 2> Months(int code)
{
    // Each entry is the first and last quarter for codes 0 to 9. Code 2 covers quarters 1 to 2, so
    // months 1 to 6. Code 0 covers months 1 to 12.
    static constexpr std::array<std::array<int, 2>, 10> kQuarters = {
        {{1, 4}, {1, 3}, {1, 2}, {2, 3}, {3, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {2, 4}}};
    const auto& q = kQuarters[static_cast<std::size_t>(code)];
    return {q[0] * 3 - 2, q[1] * 3};
}

// The control number of an insurance number: the digits weighted 9 down to 1, summed; below
// 100 the sum, 100 and 101 give 00, above that the rest of the division by 101 (100 again 00).
std::string Insured(int i)
{
    // For i = 34 the body is 112233034, whose digits weighted 9 down to 1 sum to 80. That gives
    // "112-233-034 80", in quotes.
    const int body = 112233000 + i;
    const std::string digits = std::to_string(body);
    int sum = 0;
    for (int k = 0; k < 9; ++k)
        sum += (digits[static_cast<std::size_t>(k)] - '0') * (9 - k);
    int control = sum < 100 ? sum : sum <= 101 ? 0 : sum % 101;
    if (control == 100)
        control = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%s-%s-%s %02d", digits.substr(0, 3).c_str(), digits.substr(3, 3).c_str(),
                  digits.substr(6, 3).c_str(), control);
    return Q(text);
}

// Holds the state that all building steps share. lines grows in build order, and places are
// numbered before the head goes in. In totals, indexes 0 and 1 sum the two amounts of the
// individual records, and 2 to 4 sum the yearly contributions.
struct Builder {
    Layout layout;
    Random& random;
    std::vector<std::string> lines;  // UTF-8 while built
    Pack pack;
    int year = 2002, code = 0;
    std::array<long long, 5> totals{};

    // Relies on the enum order: In20 up to Summary are the 04.00 layouts.
    bool V0400() const { return layout <= Layout::Summary; }
    bool Old02() const { return layout == Layout::Old0250 || layout == Layout::Old0240; }
    // Returns a 1-based number, so calling it right after Add gives the number of the line just
    // added.
    int Line() const { return static_cast<int>(lines.size()); }  // of the last line added

    void Names(std::vector<std::string>& f)
    {
        static constexpr std::array<const char*, 5> kSurnames = {"ИВАНОВ", "ПЕТРОВА", "СИДОРОВ-КРАСНОВ", "Д'АРК",
                                                                 "ЁЛКИН"};
        static constexpr std::array<const char*, 4> kNames = {"ИВАН", "МАРИЯ", "ПЁТР", "А."};
        static constexpr std::array<const char*, 4> kPatronymics = {"ИВАНОВИЧ", "", "ПЕТРОВНА", "ОГЛЫ"};
        // Values 2 to 4 keep both names. The patronymic can still be empty from its table.
        const int which = Pick(random, 0, 4);  // 0: no surname, 1: no first name
        f.push_back(Q(which == 0 ? "" : PickOf(random, kSurnames)));
        f.push_back(Q(which == 1 ? "" : PickOf(random, kNames)));
        f.push_back(Q(PickOf(random, kPatronymics)));
    }

    void Add(const std::vector<std::string>& fields)
    {
        std::string line;
        for (const std::string& field : fields)
            line += (line.empty() && &field == &fields.front() ? "" : ",") + field;
        lines.push_back(line);
    }

    std::vector<int> MonthLines(RecordPlace& place, std::array<long long, 2>& sums);
    void WorkLines(RecordPlace& place, int first, int last);
    void Head(int records);
    void Record(int n);
    void YearlyRecord(std::vector<std::string>& f, RecordPlace& place);
    void IndividualRecord(std::vector<std::string>& f, RecordPlace& place);
    // Line n (from 1), kept empty until its fields were known.
    void Put(int n, const std::vector<std::string>& fields)
    {
        // Add joins the fields at the end of lines, and the text is then moved into the reserved
        // slot. The month and work lines added after the placeholder stay below the record.
        Add(fields);
        lines[static_cast<std::size_t>(n - 1)] = lines.back();
        lines.pop_back();
    }
    void Summary();
};

// НЧСЛ lines under a record: some months of its period, ascending.
std::vector<int> Builder::MonthLines(RecordPlace& place, std::array<long long, 2>& sums)
{
    // Each month of the period is kept three times in four, so a record may get no НЧСЛ lines at
    // all.
    const auto months = Months(code);
    std::vector<int> chosen;
    for (int m = months[0]; m <= months[1]; ++m)
        if (Pick(random, 0, 3) != 0)
            chosen.push_back(m);
    for (const int m : chosen) {
        const long long accrued = Pick(random, 0, 9999999);
        // The sick amount is 0 half the time and is otherwise capped at the accrued amount, so it
        // never exceeds it.
        const long long sick = Pick(random, 0, 1) ? 0 : std::min<long long>(accrued, Pick(random, 0, 50000));
        sums[0] += accrued;
        sums[1] += sick;
        Add({Q("НЧСЛ"), std::to_string(m), Kopecks(accrued), Kopecks(sick)});
        // Taken right after Add, so it is this НЧСЛ line's number.
        place.monthLines.push_back(Line());
    }
    return chosen;
}

// One to three work periods inside `first`..`last` (YYYYMMDD), ascending and apart, each
// with up to two preferential sub-lines.
void Builder::WorkLines(RecordPlace& place, int first, int last)
{
    const int from = DayNumber(first), to = DayNumber(last);
    // Caps the count by the length of the range: a range where to − from is 2 allows only one
    // period.
    const int count = std::min(Pick(random, 1, 3), (to - from) / 4 + 1);
    static constexpr std::array<const char*, 3> kTerritorial = {"", "РКС", "МКС"};
    static constexpr std::array<const char*, 4> kCoefficient = {"", "1", "1.15", "2"};
    // For from = 1, to = 90 and count 3, step is 30, giving periods 1..30 or 31, then 32..60 or
    // 61, then 62..90. Each start lies past the previous boundary, so periods never overlap. An
    // end moved back one day leaves a one-day gap.
    const int step = (to - from + 1) / count;
    for (int k = 0; k < count; ++k) {
        const int start = from + k * step + (k == 0 ? 0 : 1);
        const int end = k == count - 1 ? to : from + (k + 1) * step - Pick(random, 0, 1);
        const int subs = Pick(random, 0, 2);
        const std::string territorial = Q(PickOf(random, kTerritorial));
        const std::string coefficient = PickOf(random, kCoefficient);
        const std::string number = std::to_string(k + 1);
        // The two dates are joined with a comma, so they take two fields of the line.
        const std::string dates = Date(FromDayNumber(start)) + "," + Date(FromDayNumber(end));
        WorkPlace work{0, 0, subs, FromDayNumber(start), FromDayNumber(end)};
        // In 02.40 the territorial code is the fifth field and the sub-line count the 15th of 16.
        // In 04.00 the count is the 17th of 17. subCountField records which one applies.
        if (layout == Layout::Old0240) {
            Add({Q("СТАЖ"), number, dates, territorial, Q("27-1"), Q("ЗП12Б"), "1", "2", Q(""), Q(""), "", "",
                 Q("23200000-1753"), std::to_string(subs), coefficient});
            work.subCountField = 15;
        } else {
            Add({Q("СТАЖ"), number, dates, Q("27-1"), Q("23200000-1753"), Q("ЗП12Б"), "1", "2", Q(""), Q(""), "", "",
                 "", territorial, coefficient, std::to_string(subs)});
            work.subCountField = 17;
        }
        // The number of the СТАЖ line just added. Its ЛЬГТ sub-lines follow directly below it.
        work.line = Line();
        for (int s = 0; s < subs; ++s) {
            if (layout == Layout::Old0240)
                Add({Q("ЛЬГТ"), number, Q("27-2"), "3", "", Q("23100000-1")});
            else
                Add({Q("ЛЬГТ"), number, Q("27-2"), Q("23100000-1"), Q(""), "", "", Q(""), Q(""), "", "", "",
                     territorial, coefficient});
        }
        place.work.push_back(work);
    }
}

void Builder::Record(int n)
{
    RecordPlace place;
    std::vector<std::string> f;
    // The yearly kinds ИН41 and ИН42 have no КОРР/ИСХД field and no period code.
    const bool yearly = layout == Layout::In41 || layout == Layout::In42;
    if (layout == Layout::Old0300)
        f = {Q("ИНДС"), Q("ИС30")};
    else
        f = {Q(layout == Layout::In20       ? "ИН20"
                   : layout == Layout::In30 ? "ИН30"
                   : layout == Layout::In41 ? "ИН41"
                   : layout == Layout::In42 ? "ИН42"
                                            : "ИНДС")};
    // Field numbers are 1-based, taken as size + 1 just before that field is pushed.
    place.numberField = static_cast<int>(f.size()) + 1;
    f.push_back(std::to_string(n));
    if (!yearly)
        f.push_back(Q(Pick(random, 0, 3) == 0 ? "КОРР" : "ИСХД"));
    place.insuredField = static_cast<int>(f.size()) + 1;
    // Record n draws from 7n to 7n+6. These ranges are disjoint, so the records of a pack get
    // different insured numbers.
    f.push_back(Insured(n * 7 + Pick(random, 0, 6)));
    place.surnameField = static_cast<int>(f.size()) + 1;
    place.firstNameField = place.surnameField + 1;
    Names(f);
    if (yearly)
        YearlyRecord(f, place);
    else
        IndividualRecord(f, place);
    pack.records.push_back(place);
}

// ИН41 and ИН42 after the name: the year, the address, the contributions, ИН42's period,
// the months and days, the date and ИН41's work lines.
void Builder::YearlyRecord(std::vector<std::string>& f, RecordPlace& place)
{
    const int first = Ymd(year, 1, 1);
    const int last = Ymd(year, 12, 31);
    place.periodEnd = last;
    f.push_back(std::to_string(year));
    f.push_back(Q("Г.МОСКВА УЛ.ЛЕНИНА Д.1"));
    for (int c = 0; c < 3; ++c) {
        const long long amount = Pick(random, 0, 9999999);
        // Contributions go into totals 2 to 4, which Head prints only for yearly packs.
        totals[static_cast<std::size_t>(2 + c)] += amount;
        f.push_back(Kopecks(amount));
    }
    if (layout == Layout::In42) {
        const int a = Pick(random, DayNumber(first), DayNumber(last));
        // b is drawn from a onward, so the second date is never before the first.
        const int b = Pick(random, a, DayNumber(last));
        f.push_back(Date(FromDayNumber(a)));
        f.push_back(Date(FromDayNumber(b)));
    }
    for (const char* number : {"1", "12", "0", "5"})
        f.push_back(number);
    place.dateField = static_cast<int>(f.size()) + 1;
    f.push_back(Date(Ymd(year + 1, 1, Pick(random, 10, 28))));
    // The placeholder keeps the record line above the work lines that WorkLines adds next.
    lines.push_back("");
    place.line = Line();
    if (layout == Layout::In41) {
        place.workCountField = static_cast<int>(f.size()) + 1;
        WorkLines(place, first, last);
        // The work count is known only after WorkLines, so it is pushed last. Its field number was
        // taken just before.
        f.push_back(std::to_string(place.work.size()));
    }
    Put(place.line, f);
}

// ИН20, ИН30 and the older records after the name: the period, the contract, the category,
// the amounts (the sums of the НЧСЛ lines), the date and the counts of the lines below.
void Builder::IndividualRecord(std::vector<std::string>& f, RecordPlace& place)
{
    const auto months = Months(code);
    const int first = Ymd(year, months[0], 1);
    const int last = Ymd(year, months[1], DaysIn(months[1], year));
    place.periodEnd = last;
    f.push_back(std::to_string(code));
    f.push_back(std::to_string(year));
    f.push_back(Q(Pick(random, 0, 1) ? "" : "Д-17"));
    // Either an empty text or 1 March of the year before.
    f.push_back(Pick(random, 0, 1) ? Q("") : Date(Ymd(year - 1, 3, 1)));
    f.push_back(Q(""));
    f.push_back(Q("НР"));
    // ИН30 and 03.00 have one more field here, which shifts every later field number by one.
    if (layout == Layout::In30 || layout == Layout::Old0300)
        f.push_back(Q(""));
    f.push_back(Q("РУБ"));
    f.push_back(Kopecks(Pick(random, 0, 99999999)));
    f.push_back(Kopecks(Pick(random, 0, 9999999)));
    // The accrued sum is the next field pushed. After the two sums come the date, the month count
    // and the work count, in the order pushed below.
    place.accruedField = static_cast<int>(f.size()) + 1;
    place.dateField = place.accruedField + 2;
    place.monthCountField = place.dateField + 1;
    place.workCountField = place.dateField + 2;
    lines.push_back("");
    place.line = Line();
    std::array<long long, 2> sums{};
    const auto chosen = MonthLines(place, sums);
    WorkLines(place, first, last);
    // Sums over all records of the pack, used by Head for the ПАЧК totals of ИН20 and ИН30.
    totals[0] += sums[0];
    totals[1] += sums[1];
    for (const std::string& value : {Kopecks(sums[0]), Kopecks(sums[1]), Date(Ymd(year + 1, 1, Pick(random, 10, 28))),
                                     std::to_string(chosen.size()), std::to_string(place.work.size())})
        f.push_back(value);
    Put(place.line, f);
}

// A summary: one СВОД record and an ОБЩС line for some months of its period.
void Builder::Summary()
{
    RecordPlace place;
    lines.push_back("");
    place.line = Line();
    // Fixed field numbers of the СВОД line built below: 10 is the earnings sum, 14 the date and 15
    // the ОБЩС count.
    place.numberField = 2;
    place.accruedField = 10;
    place.monthCountField = 15;
    place.dateField = 14;
    const auto months = Months(code);
    place.periodEnd = Ymd(year, months[1], DaysIn(months[1], year));
    std::array<long long, 2> sums{};
    for (int m = months[0]; m <= months[1]; ++m) {
        if (Pick(random, 0, 3) == 0)
            continue;
        const long long earnings = Pick(random, 0, 99999999);
        const long long benefits = Pick(random, 0, 99999);
        sums[0] += earnings;
        sums[1] += benefits;
        // A fifth of the earnings in whole kopecks, so 99 kopecks give 19.
        const std::string contributions = Kopecks(earnings / 5);
        Add({Q("ОБЩС"), std::to_string(m), std::to_string(Pick(random, 1, 500)), Kopecks(earnings), Kopecks(benefits),
             Q(Pick(random, 0, 1) ? "1" : "2"), contributions, contributions});
        place.monthLines.push_back(Line());
    }
    Add({Q("СВОД"), "1", std::to_string(Pick(random, 1, 9)), std::to_string(Pick(random, 1, 999)), "0.00", Q("НР"),
         std::to_string(code), std::to_string(year), Q("РУБ"), Kopecks(sums[0]), Kopecks(sums[1]), Kopecks(sums[0] / 5),
         Kopecks(sums[0] / 5), Date(Ymd(year + 1, 1, 15)), std::to_string(place.monthLines.size())});
    // Does what Put does: the СВОД line goes into the slot reserved above its ОБЩС lines.
    lines[static_cast<std::size_t>(place.line - 1)] = lines.back();
    lines.pop_back();
    // Summary leaves totals untouched, so Head prints zero totals for a summary pack.
    pack.records.push_back(place);
}

// The head, once the records and their totals are known.
void Builder::Head(int records)
{
    const std::string filled = Date(Ymd(year + 1, 1, 15));
    const std::string count = std::to_string(records);
    // Older layouts get four head lines with a record count and no totals.
    if (!V0400()) {
        const std::string version = layout == Layout::Old0300 ? "03.00" : layout == Layout::Old0250 ? "02.50" : "02.40";
        std::vector<std::string> head = {"\"ЗГЛВ\"," + Q(version)};
        if (layout == Layout::Old0300) {
            head.push_back("\"РБТД\",\"РБТД\",\"060-055-023456\",7707083893,770101001,\"ООО РОМАШКА\"");
            head.push_back("\"ПАЧК\",1,\"ОПИСЬ\"," + filled + ",1,0,0");
            head.push_back("\"ТИПД\",\"ИНДС\",\"ИС30\"," + count);
            // The 03.00 ТИПД line names two kinds, so the count is its fourth field. The other
            // layouts keep the default of 3.
            pack.typeCountField = 4;
        } else {
            head.push_back("\"РБТД\",\"РБТД\",\"060-055-023456\",\"ООО РОМАШКА\"");
            head.push_back("\"ПАЧК\",1," + filled + ",1");
            head.push_back("\"ТИПД\",\"ИНДС\"," + count);
        }
        lines.insert(lines.begin(), head.begin(), head.end());
        return;
    }
    const bool yearly = layout == Layout::In41 || layout == Layout::In42;
    const bool individual = layout == Layout::In20 || layout == Layout::In30;
    const std::string kind = layout == Layout::In20 ? "ИН20"
        : layout == Layout::In30                    ? "ИН30"
        : layout == Layout::In41                    ? "ИН41"
        : layout == Layout::In42                    ? "ИН42"
                                                    : "СВОД";
    // For yearly packs, the year is field 7, the codes fill 8 to 12 (data type 11, correction 12),
    // and two zeros follow. Otherwise, 0 and five empty fields come first, then code 13 and year
    // 14. In both cases the five totals start at field 15.
    std::string packLine = "\"ПАЧК\",7,\"ОПИСЬ\",\"ОП61\"," + filled + ",1," + (yearly ? std::to_string(year) : "0")
        + (yearly ? ",\"НР\",\"\",\"\",\"" + std::string(Pick(random, 0, 1) ? "ИСХД" : "ПЕНС") + "\",\""
                   + PickOf(random, std::array<const char*, 3>{"", "КОРР", "ОТМН"}) + "\","
                  : ",\"\",\"\",\"\",\"\",\"\",")
        + (yearly ? "0,0" : std::to_string(code) + "," + std::to_string(year));
    for (std::size_t i = 0; i < totals.size(); ++i)
        packLine += "," + Kopecks((i < 2 ? individual : yearly) ? totals[i] : 0);
    packLine += ",0,0";
    // Points at the first total that holds a sum: field 15 is totals[0] and field 17 is totals[2].
    pack.packTotalField = individual ? 15 : yearly ? 17 : 0;
    const std::vector<std::string> head = {"\"ЗГЛВ\",\"04.00\",\"ПРОГРАММА\",\"1.0\"",
                                           "\"РБТД\",\"РБТД\",\"060-055-023456\",7707083893,770101001,\"ООО РОМАШКА\"",
                                           packLine, "\"ТИПД\"," + Q(kind) + "," + count};
    lines.insert(lines.begin(), head.begin(), head.end());
}

}  // namespace

const char* LayoutName(Layout layout)
{
    static constexpr std::array<const char*, 8> kNames = {"04.00 ИН20", "04.00 ИН30", "04.00 ИН41", "04.00 ИН42",
                                                          "04.00 СВОД", "03.00",      "02.50",      "02.40"};
    // Indexed by the enum value, so the names must stay in the order of Layout.
    return kNames[static_cast<std::size_t>(layout)];
}

std::string Date(int yyyymmdd)
{
    char text[40];
    // 20020315 gives "15.03.2002" with its quotes.
    std::snprintf(text, sizeof text, "\"%02d.%02d.%04d\"", yyyymmdd % 100, yyyymmdd / 100 % 100, yyyymmdd / 10000);
    return text;
}

// Goes through day numbers, so 20001231 gives 20010101.
int NextDay(int yyyymmdd) { return FromDayNumber(DayNumber(yyyymmdd) + 1); }

Pack Generate(Layout layout, std::mt19937& random)
{
    // year and code here are placeholders, set on the next lines.
    Builder b{layout, random, {}, {}, 0, 0, {}};
    b.pack.layout = layout;
    // The older layouts use fixed years: 2001 for 03.00 and 2000 for 02.50 and 02.40.
    b.year = layout == Layout::Old0300 ? 2001 : b.Old02() ? 2000 : Pick(random, 2002, 2010);
    // Yearly kinds use code 0, which Months reads as the whole year.
    b.code = layout == Layout::In41 || layout == Layout::In42 ? 0 : Pick(random, 0, 9);
    int records = 1;
    if (layout == Layout::Summary) {
        b.Summary();
    } else {
        records = Pick(random, 1, 4);
        for (int n = 1; n <= records; ++n)
            b.Record(n);
    }
    b.Head(records);
    // Every branch of Head inserts exactly four lines, so each kept line number moves down by 4.
    for (RecordPlace& place : b.pack.records) {  // four head lines came before
        place.line += 4;
        for (int& line : place.monthLines)
            line += 4;
        for (WorkPlace& work : place.work)
            work.line += 4;
    }
    // Conversion to code page 866 happens only here, so all the building above works on UTF-8
    // text.
    for (const std::string& line : b.lines)
        b.pack.lines.push_back(Utf8ToCp866(line));
    return b.pack;
}

}  // namespace tovrin::test::generated
