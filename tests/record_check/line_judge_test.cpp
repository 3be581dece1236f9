#include "format_rules/line_layouts.h"
#include "record_check/check_record_file.h"
#include "record_check/field_form.h"
#include "record_check/field_values.h"
#include "record_check/insured_set.h"
#include "record_check/line_judge.h"
#include "record_check/split_line.h"
#include "record_text/text_encoding.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tovrin::record_check {
namespace {

using line_layouts::LineKind;
using line_layouts::LineLayout;
using line_layouts::Version;

std::vector<const LineLayout*> AllLayouts()
{
    std::vector<const LineLayout*> layouts;
    for (const Version version : {Version::V0400, Version::V0300, Version::V0250, Version::V0240}) {
        for (const LineKind kind : {LineKind::Header, LineKind::Insurer, LineKind::Pack, LineKind::PackType})
            layouts.push_back(&line_layouts::HeadLayout(version, kind));
        for (const LineKind kind : {LineKind::Earnings, LineKind::Work, LineKind::WorkSub, LineKind::MonthTotal})
            layouts.push_back(&line_layouts::BodyLayout(version, kind));
        for (const std::string& kind : line_layouts::PackKinds(version))
            layouts.push_back(line_layouts::RecordLayout(version, kind));
    }
    return layouts;
}

// Values of every form, sound and not, as a field holds them (UTF-8 here, 866 in the line).
const std::vector<std::string> kValues = {
    "",
    "\"\"",
    "\"",
    "\"\"\"",
    "\"a\"b\"",
    "0",
    "1",
    "01",
    "12",
    "13",
    "123",
    "1000",
    "2002",
    "99999999999999999999",
    "-1",
    "-1.5",
    "12.",
    ".5",
    "0.00",
    "779105.51",
    "1234567890123456",
    "\"1.00\"",
    "\"01.01.2000\"",
    "\"29.02.2001\"",
    "\"31.12.2002\"",
    "01.01.2000",
    "\"1.1.2000\"",
    "\"112-233-101 95\"",
    "\"112-233-101\"",
    "112-233-101 95",
    "7707083893",
    "\"7707083893\"",
    "\"0\"",
    "770101001",
    "\"ИСХД\"",
    "\"КОРР\"",
    "\"РУБ\"",
    "\"ОПИСЬ\"",
    "\"ОП61\"",
    "\"04.00\"",
    "\"ИС30\"",
    "\"ИН30\"",
    "\"РКС\"",
    "\"ИВАНОВ\"",
    "\"ОЧЕНЬ ДЛИННЫЙ ТЕКСТ ПОЛЯ\"",
    "\"060-055-023456\"",
    "ИСХД",
    "\"╨Ш╨Т╨Р╨Э╨Ю╨Т\"",
    "\"╚┬└═╬┬\"",
    "\"А\tБ\"",
    "\"\x7f\"",
    "1\x01",
};

// What the judge reads in a field it finds sound is what the full check would read there,
// and the full check finds nothing in it: every value above in every field of every layout.
TEST(LineJudge, ASoundFieldIsOneTheFormCheckPassesAndIsReadAlike)
{
    for (const LineLayout* layout : AllLayouts()) {
        ASSERT_NE(layout, nullptr);
        LineJudge judge(*layout);
        for (std::size_t shift = 0; shift < kValues.size(); ++shift) {
            std::string line = layout->NameCp866.empty() ? "\"x\"" : layout->NameCp866;
            for (int k = 2; k <= layout->FieldCount; ++k)
                line += "," + Utf8ToCp866(kValues[(shift + static_cast<std::size_t>(k)) % kValues.size()]);
            SCOPED_TRACE(Cp866ToUtf8(line));
            ASSERT_TRUE(judge.Judge(line));
            const SplitLine split(line);
            for (int k = 1; k <= layout->FieldCount; ++k) {
                ASSERT_EQ(judge.Field(k), split.Field(k)) << k;
                ASSERT_EQ(judge.Column(k), split.Column(k)) << k;
                EXPECT_EQ(judge.Number(k), ParseCount(split.Field(k))) << k;
                EXPECT_EQ(judge.Amount(k), ParseKopecks(split.Field(k))) << k;
                bool formOk = false;
                EXPECT_EQ(judge.Date(k), ParseDate(split.Field(k), formOk)) << k;
                if (k >= 2 && judge.Sound(k)) {
                    EXPECT_FALSE(CheckFieldForm(split.Field(k), layout->Field(k))) << k;
                }
            }
        }
    }
}

TEST(LineJudge, ALineOfAnotherFieldCountIsLeftToTheFullCheck)
{
    LineJudge judge(line_layouts::BodyLayout(Version::V0400, LineKind::Earnings));
    const std::string kind = Utf8ToCp866("\"НЧСЛ\"");
    EXPECT_TRUE(judge.Judge(kind + ",1,1.00,0.00"));
    EXPECT_EQ(judge.Doubtful(), 0U);
    for (const std::string& line : {kind + ",1,1.00", kind + ",1,1.00,0.00,", kind + ",1,1.00,0.00,5", kind})
        EXPECT_FALSE(judge.Judge(line)) << line;
    EXPECT_TRUE(judge.Judge(kind + ",13,1.0.0,0.00"));
    EXPECT_EQ(judge.Doubtful(), 0b100U);  // 13 is a sound number here; the month's range is a rule of its own
}

// Numbers alike in all but their first digits, or given one after another, are each new once.
TEST(InsuredSet, EveryNumberIsNewOnce)
{
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> runs = {
        {0, 1}, {100000000, 100000000}, {11223310195, 100}, {12345678901, 1}};
    InsuredSet seen;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& [first, step] : runs)
            for (std::uint64_t i = 0; i < 5000; ++i)
                ASSERT_EQ(seen.Insert(first + i * step), pass == 0) << first << "+" << i << "*" << step;
}

// НЧСЛ lines are read apart from the other lines: what their rules say is still said.
TEST(LineJudge, MonthLinesStillTellTheirOrderAndSums)
{
    auto lines = test::RealPack({"04.00", "ИН30", 5, 2002, 2});
    std::swap(lines[5], lines[6]);  // months 2, 1, 3 under the first record
    lines[13] = "\"НЧСЛ\",1,-999999999999999.99,0.00";
    lines[7].replace(lines[7].find(",3,"), 3, ",45,");  // a month past any bit of a word
    const test::TempFolder folder;
    const auto report = CheckRecordFile(folder.Write("pack00.01", test::RecordFile(lines)));
    std::string found;
    for (const Finding& finding : report.Shown())
        found += std::to_string(finding.Line) + ":" + std::to_string(finding.Column) + ": " + finding.Text + "\n";
    EXPECT_NE(found.find("7:8: поле 2 (месяц): месяц 1 после месяца 2"), std::string::npos) << found;
    EXPECT_NE(found.find("8:8: поле 2 (месяц): 45 — нужен месяц от 1 до 12"), std::string::npos) << found;
    EXPECT_NE(found.find("\n12:"), std::string::npos) << found;  // the second record's НЧСЛ sum
}

}  // namespace
}  // namespace tovrin::record_check
