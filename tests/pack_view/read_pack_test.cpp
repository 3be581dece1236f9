/*
 * Runs ReadPack on generated packs of every format version and record kind. It compares the head,
 * persons, months, work periods and totals it gives against what test::RealPack wrote. It then
 * breaks packs on purpose to check how findings are placed on persons and fields and counted. It
 * also checks that ReadPack's report matches CheckRecordFile run alone, that ReadPack stops when
 * its progress callback returns false, and that an unreadable file still gives contents. A summary
 * pack gives one person, whose months and month totals form the table. Other packs give one person
 * per record, whose months and works are ranges in shared vectors.
 */
#include "pack_view/pack_view_texts.h"
#include "pack_view/persons_model.h"
#include "pack_view/read_pack.h"
#include "record_check/check_record_file.h"
#include "record_text/text_encoding.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace tovrin::pack_view {
namespace {

using test::SetField;

// The version and record kind, the period code passed to RealPack, and the first and last month
// that period covers.
struct PackCase {
    const char* version;
    const char* kind;
    int periodCode;
    int firstMonth, lastMonth;  // of the period
};

class EveryLayout : public testing::TestWithParam<PackCase> {
protected:
    test::TempFolder folder;
};

TEST_P(EveryLayout, ShowsWhatTheFileHolds)
{
    const PackCase& c = GetParam();
    const int people = 3;
    const auto lines = test::RealPack({c.version, c.kind, c.periodCode, 2002, people});
    const auto contents = ReadPack(folder.Write("pack.txt", test::RecordFile(lines)));
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->Report.Errors(), 0) << VerdictText(contents->Report);
    EXPECT_EQ(VerdictText(contents->Report).rfind("Фонд примет файл", 0), 0u);
    const PackHead& head = contents->Head;
    EXPECT_EQ(head.Kind, c.kind);
    EXPECT_EQ(head.PackNumber, "1");
    EXPECT_EQ(head.RegistrationNumber, "060-055-023456");
    EXPECT_EQ(head.InsurerName, "ООО РОМАШКА");
    // The 02.xx versions give no INN or KPP, so both are expected to be empty.
    const bool old = std::string(c.version).substr(0, 3) == "02.";
    EXPECT_EQ(head.Inn, old ? "" : "7707083893");
    EXPECT_EQ(head.Kpp, old ? "" : "770101001");
    EXPECT_EQ(head.PackDate, "15.01.2003");
    const int months = c.lastMonth - c.firstMonth + 1;
    // ИН41 is expected to have no month lines and no form type, and its totals row fills column 8
    // instead of column 6.
    const bool yearly = std::string(c.kind) == "ИН41";

    // A summary pack is checked only as its months and their totals, then the test ends.
    if (contents->Summary()) {
        ASSERT_EQ(contents->Persons.size(), 1u);
        ASSERT_EQ(contents->Months.size(), static_cast<std::size_t>(months));
        EXPECT_EQ(contents->Months.front().Month, c.firstMonth);
        ASSERT_EQ(contents->MonthTotals.size(), contents->Months.size());
        EXPECT_EQ(contents->MonthTotals.front().Headcount, 10);
        // The month columns summed must equal the single person's first two amounts.
        EXPECT_EQ(contents->MonthsSum(0), contents->Persons[0].Amounts[0]);
        EXPECT_EQ(contents->MonthsSum(1), contents->Persons[0].Amounts[1]);
        PersonsModel model(*contents);
        // One row for each month, plus the totals row.
        EXPECT_EQ(model.rowCount(), months + 1);
        EXPECT_EQ(model.index(model.TotalsRow(), 2).data().toString().toStdString(),
                  AmountText(contents->Persons[0].Amounts[0]));
        return;
    }
    ASSERT_EQ(contents->Persons.size(), static_cast<std::size_t>(people));
    for (int i = 0; i < people; ++i) {
        SCOPED_TRACE(i);
        const Person& person = contents->Persons[static_cast<std::size_t>(i)];
        EXPECT_EQ(person.Document, i + 1);
        EXPECT_EQ(contents->Text(person.Insured), test::RealPackInsured(i + 1));
        EXPECT_EQ(contents->Text(person.Surname), i % 2 == 0 ? "ИВАНОВ" : "ИВАНОВА");
        EXPECT_EQ(contents->Text(person.FirstName), "ИВАН");
        EXPECT_EQ(contents->Text(person.Patronymic), "ИВАНОВИЧ");
        EXPECT_EQ(contents->Text(person.FormType), yearly ? "" : "ИСХД");
        EXPECT_EQ(person.Months, yearly ? 0u : static_cast<unsigned>(months));
        // RealPack gives the first person two work periods whenever the period covers more than
        // one month. The later one carries one sub-line.
        const bool twoPeriods = i == 0 && months > 1;
        ASSERT_EQ(person.Works, twoPeriods ? 2u : 1u);
        // A person's works are Works entries starting at FirstWork. Together they run from
        // PeriodStart to PeriodEnd.
        const WorkPeriod& last = contents->Works[person.FirstWork + person.Works - 1];
        EXPECT_EQ(last.End, person.PeriodEnd);
        EXPECT_EQ(contents->Works[person.FirstWork].Start, person.PeriodStart);
        EXPECT_EQ(last.SubLines, twoPeriods ? 1u : 0u);
        if (twoPeriods) {
            EXPECT_NE(contents->Text(last.Codes).find("льготная строка: 27-1, 23200000-1753"), std::string::npos);
        }
        std::int64_t accrued = 0;
        for (std::uint32_t m = 0; m < person.Months; ++m) {
            const MonthLine& month = contents->Months[person.FirstMonth + m];
            EXPECT_EQ(month.Month, c.firstMonth + static_cast<int>(m));
            // In hundredths: for the first person (i = 0) in month 1 this is 1000000 + 10050 + 1 =
            // 1010051.
            EXPECT_EQ(month.Accrued(), 1000000 + (i + 1) * 10050 + month.Month);
            accrued += month.Accrued().value_or(0);
        }
        if (!yearly) {
            // The record's first amount must equal the sum of its months, which ИН41 does not
            // have.
            EXPECT_EQ(person.Amounts[0], accrued);
        }
        EXPECT_EQ(person.Errors + person.Warnings, 0u);
    }
    // The totals row is the pack line, when the pack has one.
    PersonsModel model(*contents);
    ASSERT_EQ(model.rowCount(), people + 1);
    // The pack totals are compared only where the pack's head line carries them.
    if (head.HasPackTotals) {
        for (std::size_t t = 0; t < kTotals; ++t)
            EXPECT_EQ(contents->RecordsSum(static_cast<Total>(t)).value_or(0), head.PackTotals[t]) << t;
        EXPECT_EQ(model.index(model.TotalsRow(), 6).data().toString().toStdString(),
                  yearly ? "" : AmountText(head.PackTotals[0]));
        // For ИН41, column 8 shows the sum of pack totals 2, 3 and 4 and column 6 is empty; for
        // the other kinds it is the other way round.
        EXPECT_EQ(model.index(model.TotalsRow(), 8).data().toString().toStdString(),
                  yearly ? AmountText(*head.PackTotals[2] + *head.PackTotals[3] + *head.PackTotals[4]) : "");
    }
}

// Covers every version and kind that the layouts above support, including both summary forms.
INSTANTIATE_TEST_SUITE_P(Packs, EveryLayout,
                         testing::Values(PackCase{"04.00", "ИН30", 0, 1, 12}, PackCase{"04.00", "ИН20", 5, 1, 3},
                                         PackCase{"04.00", "ИН41", 0, 1, 12}, PackCase{"04.00", "СВОД", 6, 4, 6},
                                         PackCase{"03.00", "ИНДС", 0, 1, 12}, PackCase{"02.50", "ИНДС", 0, 1, 12},
                                         PackCase{"02.40", "ИНДС", 0, 1, 12}, PackCase{"02.50", "СВОД", 0, 1, 12}));

// ИН42 names a period of its own and holds no lines under it.
TEST(ReadPack, Ин42TakesItsOwnPeriod)
{
    // Keeps the first three head lines and drops ИН41's type line and record, then appends an ИН42
    // type line and one record.
    auto lines = test::RealPack({"04.00", "ИН41", 0, 2002, 1});
    lines.resize(3);
    lines.push_back("\"ТИПД\",\"ИН42\",1");
    lines.push_back("\"ИН42\",1," + std::string("\"") + test::RealPackInsured(1)
                    + "\",\"ПЕТРОВ\",\"ПЁТР\",\"ПЕТРОВИЧ\",2002,\"Г.МОСКВА\",12001.01,3000.01,0.00,\"01.03.2002\","
                      "\"31.05.2002\",0,0,0,0,\"15.01.2003\"");
    test::TempFolder folder;
    const auto contents = ReadPack(folder.Write("pack.txt", test::RecordFile(lines)));
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->Report.Errors(), 0) << VerdictText(contents->Report);
    ASSERT_EQ(contents->Persons.size(), 1u);
    const Person& person = contents->Persons[0];
    EXPECT_EQ(contents->Text(person.Surname), "ПЕТРОВ");
    EXPECT_EQ(contents->Text(person.FirstName), "ПЁТР");
    // The period comes from the record's own two dates, 01.03.2002 and 31.05.2002.
    EXPECT_EQ(person.PeriodStart, 20020301);
    EXPECT_EQ(person.PeriodEnd, 20020531);
    // The two contribution amounts in hundredths: 1200101 + 300001.
    EXPECT_EQ(person.Contributions, 1200101 + 300001);
    EXPECT_EQ(contents->Head.PeriodYear, 2002);
}

// Findings come to the person and field they are on; every one is counted, kept or not.
TEST(ReadPack, PlacesFindingsOnTheirPersonAndField)
{
    auto lines = test::RealPack({"04.00", "ИН30", 0, 2002, 3});
    // Person 2's record gets a wrong control number, its second month another amount, and the
    // pack line another total.
    int second = 0;
    // Scans from index 4, past the head lines, and turns the index into a 1-based line number.
    for (std::size_t n = 4; n < lines.size(); ++n)
        if (lines[n].rfind("\"ИН30\",2,", 0) == 0)
            second = static_cast<int>(n + 1);
    ASSERT_NE(second, 0);
    // SetField takes a 1-based line number and field number: field 4 of the record is its insured
    // number.
    SetField(lines, second, 4, "\"112-233-102 00\"");
    // The record is followed by its months, so second + 2 is its second month; field 3 is that
    // month's accrued amount.
    SetField(lines, second + 2, 3, "1.00");  // its second month: the record's sum no longer agrees
    SetField(lines, 3, 15, "1.00");
    test::TempFolder folder;
    const auto contents = ReadPack(folder.Write("pack.txt", test::RecordFile(lines)));
    ASSERT_TRUE(contents);
    ASSERT_EQ(contents->Persons.size(), 3u);
    EXPECT_EQ(contents->Persons[0].Errors, 0u);
    // At least the control-number error and the sum error.
    EXPECT_GE(contents->Persons[1].Errors, 2u);
    EXPECT_EQ(contents->Persons[2].Errors, 0u);
    bool insured = false;
    bool accrued = false;
    for (const PlacedFinding& placed : contents->Findings) {
        if (placed.Finding.Line != second)
            continue;
        EXPECT_EQ(placed.Person, 1);
        insured = insured || placed.Field == PersonField::Insured;
        accrued = accrued || placed.Field == PersonField::Accrued;
    }
    EXPECT_TRUE(insured);
    EXPECT_TRUE(accrued);
    EXPECT_EQ(contents->HeadErrors, 1u);
    EXPECT_TRUE(std::any_of(contents->Findings.begin(), contents->Findings.end(), [](const PlacedFinding& placed) {
        return placed.Finding.Line == 3 && placed.Person == -1;
    }));
}

TEST(ReadPack, CountsEveryFindingWhereOnlySomeAreKept)
{
    const int people = 150;
    // 150 persons, each with its field 3 set to the same unknown value, so there is exactly one
    // error per record.
    auto lines = test::RealPack({"04.00", "ИН30", 5, 2002, people});
    int records = 0;
    for (std::size_t n = 4; n < lines.size(); ++n)
        if (lines[n].rfind("\"ИН30\"", 0) == 0) {
            SetField(lines, static_cast<int>(n + 1), 3, "\"ХХХХ\"");
            ++records;
        }
    ASSERT_EQ(records, people);
    test::TempFolder folder;
    const auto contents = ReadPack(folder.Write("pack.txt", test::RecordFile(lines)));
    ASSERT_TRUE(contents);
    // Fewer findings are kept than were found, yet each person's count below still includes its
    // own.
    EXPECT_LT(contents->Findings.size(), static_cast<std::size_t>(people));
    for (const Person& person : contents->Persons)
        EXPECT_EQ(person.Errors, 1u) << person.Line;
}

// The model only looks on: the check finds what it finds without it, read in one part even
// where a file of that size would be read in two.
TEST(ReadPack, FindsWhatTheCheckAloneFinds)
{
    auto lines = test::RealPack({"04.00", "ИН30", 0, 2002, 40});
    SetField(lines, 3, 15, "1.00");
    SetField(lines, 5, 4, "\"112-233-102 00\"");
    SetField(lines, 7, 2, "1");
    SetField(lines, static_cast<int>(lines.size()), 3, "\"99.99.2002\"");
    test::TempFolder folder;
    const std::string path = folder.Write("pack.txt", test::RecordFile(lines));
    // PartsFrom and SecondPartFrom of 1 make CheckRecordFile read this small file in two parts.
    // ReadPack still reads it in one and must report the same.
    record_check::CheckOptions inParts;
    inParts.PartsFrom = 1;
    inParts.SecondPartFrom = 1;
    const record_check::CheckReport alone = record_check::CheckRecordFile(path, RealSystemCalls(), inParts);
    const auto contents = ReadPack(path);
    ASSERT_TRUE(contents);
    EXPECT_FALSE(contents->Report.InParts);
    EXPECT_EQ(contents->Report.Errors(), alone.Errors());
    EXPECT_EQ(contents->Report.Warnings(), alone.Warnings());
    ASSERT_EQ(contents->Report.Shown().size(), alone.Shown().size());
    for (std::size_t i = 0; i < alone.Shown().size(); ++i) {
        EXPECT_EQ(contents->Report.Shown()[i].Line, alone.Shown()[i].Line);
        EXPECT_EQ(contents->Report.Shown()[i].Text, alone.Shown()[i].Text);
    }
    // The head's counts plus every person's counts must add up to all the findings the check made.
    long long counted = contents->HeadErrors + contents->HeadWarnings;
    for (const Person& person : contents->Persons)
        counted += person.Errors + person.Warnings;
    EXPECT_EQ(counted, alone.Errors() + alone.Warnings());
}

TEST(ReadPack, StopsWhenAskedAndTellsAnUnreadableFile)
{
    test::TempFolder folder;
    const std::string path =
        folder.Write("pack.txt", test::RecordFile(test::RealPack({"04.00", "ИН30", 0, 2002, 3000})));
    long long calls = 0;
    // The callback gets the records read so far and the declared count. Returning false stops the
    // read, so ReadPack returns nothing; here that happens at the first call, after 1024 records.
    EXPECT_FALSE(ReadPack(path, [&](long long records, std::optional<long long> announced) {
        ++calls;
        EXPECT_EQ(announced, 3000);
        EXPECT_EQ(records, 1024);
        return false;
    }));
    EXPECT_EQ(calls, 1);
    // A missing file still gives contents, with Unreadable filled in and no persons.
    const auto missing = ReadPack(path + ".none");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->Report.Unreadable.empty());
    EXPECT_TRUE(missing->Persons.empty());
    EXPECT_EQ(VerdictText(missing->Report).rfind("Файл не проверен: ", 0), 0u);
}

}  // namespace
}  // namespace tovrin::pack_view
