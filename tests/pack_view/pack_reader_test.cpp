/*
 * Drives a PackReader by hand, in the order a record check reports lines. Head lines come first,
 * then each record followed by its month, work and work-sub lines, with findings passed through
 * Found. The PackContents comes from Finish. The tests show the persons, amounts, periods and
 * texts the reader builds. They show how each finding is tied to the person and field of its line,
 * even when it is reported before that line is told or after a later record. They also show that a
 * record with too few fields still makes a person.
 */
#include "pack_view/pack_reader.h"
#include "record_check/split_line.h"
#include "record_text/text_encoding.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace tovrin::pack_view {
namespace {

using line_layouts::LineKind;
using line_layouts::Version;
using record_check::Finding;
using record_check::FindingKind;
using record_check::ObservedLine;
using record_check::Severity;

// The lines an observer is told, fed by hand: each cut by the check's own splitter.
class Feed {
public:
    // emplace_back on a deque leaves earlier elements where they are. So every kept line stays at
    // one address for the Feed's life while the reader holds lines split from it.
    ObservedLine Line(const std::string& utf8, const line_layouts::LineLayout& layout, long long number)
    {
        const std::string& kept = lines_.emplace_back(Utf8ToCp866(utf8));
        return ObservedLine(record_check::SplitLine(kept), layout, number);
    }

private:
    std::deque<std::string> lines_;
};

// Both helpers give 04.00 layouts, which the line_layouts tests assert exist.
const line_layouts::LineLayout& Ин30() { return *line_layouts::RecordLayout(Version::V0400, "ИН30"); }
const line_layouts::LineLayout& Body(LineKind kind) { return line_layouts::BodyLayout(Version::V0400, kind); }

// Builds a 22-field ИН30 line: the insured number is field 4, the surname field 5, the period code
// field 8 (here 1) and `accrued` field 18. The tests below use these field numbers through
// Column(4) and Column(18).
std::string Record(int number, const std::string& insured, const std::string& surname, const std::string& accrued)
{
    return "\"ИН30\"," + std::to_string(number) + ",\"ИСХД\",\"" + insured + "\",\"" + surname
        + "\",\"ИВАН\",\"ИВАНОВИЧ\",1,2002,\"\",\"\",\"\",\"НР\",\"\",\"РУБ\",0.00,0.00," + accrued
        + ",0.00,\"15.01.2003\",1,1";
}

TEST(PackReader, BuildsPersonsFromTheLinesItIsTold)
{
    Feed feed;
    PackReader reader;
    // The header's field 2 becomes Head.Version; the ТИПД line gives the kind and the declared
    // count of 2.
    reader.HeadLine(feed.Line("\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\"",
                              line_layouts::HeadLayout(Version::V0400, LineKind::Header), 1));
    reader.HeadLine(feed.Line("\"ТИПД\",\"ИН30\",2", line_layouts::HeadLayout(Version::V0400, LineKind::PackType), 4));
    // The numbers given to Line are the file line numbers that findings refer to: 1, 4, then 5 to
    // 9.
    reader.Record(feed.Line(Record(1, "112-233-101 00", "ИВАНОВ", "100.50"), Ин30(), 5));
    reader.Month(feed.Line("\"НЧСЛ\",2,100.50,0.00", Body(LineKind::Earnings), 6));
    reader.WorkPeriod(feed.Line("\"СТАЖ\",1,\"01.01.2002\",\"31.03.2002\",\"\",\"\",\"\",,,\"\",\"\",,,,\"РКС\",1.5,1",
                                Body(LineKind::Work), 7));
    reader.WorkSubLine(feed.Line("\"ЛЬГТ\",1,\"27-1\",\"\",\"\",,,\"\",\"\",,,,\"\",", Body(LineKind::WorkSub), 8));
    reader.Record(feed.Line(Record(2, "112-233-102 00", "ПЕТРОВА", "7.00"), Ин30(), 9));
    // An empty report: no findings to place.
    const PackContents contents = reader.Finish({});

    EXPECT_EQ(contents.Head.Version, "04.00");
    EXPECT_EQ(contents.Head.Kind, "ИН30");
    EXPECT_EQ(contents.Head.DeclaredCount, 2);
    ASSERT_EQ(contents.Persons.size(), 2u);
    const Person& first = contents.Persons[0];
    EXPECT_EQ(contents.Text(first.Surname), "ИВАНОВ");
    EXPECT_EQ(contents.Text(first.Insured), "112-233-101 00");
    // Amounts are kept as integer hundredths: "100.50" becomes 10050.
    EXPECT_EQ(first.Amounts[0], 10050);
    EXPECT_EQ(first.PeriodStart, 20020101);  // code 1: three quarters
    EXPECT_EQ(first.PeriodEnd, 20020930);
    ASSERT_EQ(first.Months, 1u);
    EXPECT_EQ(contents.Months[0].Month, 2);
    ASSERT_EQ(first.Works, 1u);
    // The work's code text joins the СТАЖ line's code with the code of its sub-line.
    EXPECT_EQ(contents.Text(contents.Works[0].Codes), "РКС; льготная строка: 27-1");
    EXPECT_EQ(contents.Persons[1].Months, 0u);
    EXPECT_EQ(contents.Persons[1].Amounts[0], 700);
    // The sum of both records' first amount: 10050 + 700 = 10750.
    EXPECT_EQ(contents.RecordsSum(Total::Accrued), 10750);
}

// A finding may come before its line (its bytes) or long after (a sum at the record's end):
// it is counted on the person whose lines hold it, and placed on its field.
TEST(PackReader, CountsFindingsOnThePersonOfTheirLine)
{
    Feed feed;
    PackReader reader;
    // The fields are, in order: line, column, severity, kind and text.
    const Finding head{3, 1, Severity::Error, FindingKind::Head, "head"};
    const Finding bytes{5, 1, Severity::Warning, FindingKind::FileBytes, "bytes"};
    reader.Found(head);
    reader.Found(bytes);  // line 5 not told yet
    const auto first = feed.Line(Record(1, "112-233-101 00", "ИВАНОВ", "1.00"), Ин30(), 5);
    reader.Record(first);
    const Finding insured{5, first.Column(4), Severity::Error, FindingKind::ControlNumber, "insured"};
    reader.Found(insured);
    reader.Month(feed.Line("\"НЧСЛ\",1,1.00,0.00", Body(LineKind::Earnings), 6));
    const Finding unknown{7, 1, Severity::Error, FindingKind::Placement, "a line of no kind"};
    reader.Found(unknown);  // never told: it is the first person's until the next record
    reader.Record(feed.Line(Record(2, "112-233-102 00", "ПЕТРОВА", "1.00"), Ин30(), 8));
    const Finding sum{5, first.Column(18), Severity::Error, FindingKind::Sum, "sum"};
    reader.Found(sum);
    record_check::CheckReport report;
    // Finish takes the full report, so the same findings go into it as well, sorted by line.
    for (const Finding& f : {head, bytes, insured, unknown, sum})
        report.Add(f);
    report.SortByLine();
    const PackContents contents = reader.Finish(report);

    EXPECT_EQ(contents.HeadErrors, 1u);
    // The first person gets the insured, unknown-line and sum errors, 3 in all, plus the one byte
    // warning.
    EXPECT_EQ(contents.Persons[0].Errors, 3u);
    EXPECT_EQ(contents.Persons[0].Warnings, 1u);
    EXPECT_EQ(contents.Persons[1].Errors + contents.Persons[1].Warnings, 0u);
    ASSERT_EQ(contents.Findings.size(), 5u);
    std::map<std::string, const PlacedFinding*> byText;
    for (const PlacedFinding& placed : contents.Findings)
        byText[placed.Finding.Text] = &placed;
    EXPECT_EQ(byText["head"]->Person, -1);
    EXPECT_EQ(byText["insured"]->Field, PersonField::Insured);
    EXPECT_EQ(byText["sum"]->Field, PersonField::Accrued);
    EXPECT_EQ(byText["bytes"]->Field, std::nullopt);  // the whole line
    EXPECT_EQ(byText["a line of no kind"]->Person, 0);
    EXPECT_EQ(byText["a line of no kind"]->Month, -1);
}

// A record whose fields cannot be told apart is still a person, with nothing read from it.
TEST(PackReader, KeepsARecordOfTheWrongFieldCount)
{
    Feed feed;
    PackReader reader;
    // Only 3 of the layout's 22 fields.
    reader.Record(feed.Line("\"ИН30\",1,\"ИСХД\"", Ин30(), 5));
    const PackContents contents = reader.Finish({});
    ASSERT_EQ(contents.Persons.size(), 1u);
    EXPECT_EQ(contents.Text(contents.Persons[0].Surname), "");
    EXPECT_EQ(contents.Persons[0].Amounts[0], std::nullopt);
    // With no amount read from any record, the sum is empty rather than 0.
    EXPECT_EQ(contents.RecordsSum(Total::Accrued), std::nullopt);
}

}  // namespace
}  // namespace tovrin::pack_view
