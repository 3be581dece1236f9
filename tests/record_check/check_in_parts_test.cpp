#include "record_check/check_record_file.h"
#include "tests/record_check/parts_compare.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin {
namespace {

using record_check::CheckOptions;
using record_check::CheckRecordFile;
using record_check::CheckReport;
using test::RealPack;
using test::RealPackOptions;
using Lines = std::vector<std::string>;

// The byte where line n (from 1) of the file starts.
std::size_t LineStart(const std::string& bytes, int n)
{
    std::size_t at = 0;
    for (int i = 1; i < n; ++i)
        at = bytes.find("\r\n", at) + 2;
    return at;
}

// The numbers (from 1) of the lines that start a record of `kind`.
std::vector<int> RecordLines(const Lines& lines, const std::string& kind)
{
    std::vector<int> numbers;
    for (std::size_t i = 4; i < lines.size(); ++i)
        if (lines[i].rfind("\"" + kind + "\",", 0) == 0)
            numbers.push_back(static_cast<int>(i + 1));
    return numbers;
}

TEST(CheckInParts, CleanPacksOfEveryVersionAreJoinedFromTwoPartsAndSayNothing)
{
    const std::vector<RealPackOptions> packs = {
        {"04.00", "ИН30", 5, 2002, 6}, {"04.00", "ИН20", 9, 2002, 5}, {"04.00", "ИН41", 0, 2002, 4},
        {"03.00", "ИНДС", 0, 2001, 5}, {"02.50", "ИНДС", 0, 2000, 4}, {"02.40", "ИНДС", 2, 2000, 4},
    };
    for (const RealPackOptions& options : packs) {
        const std::string name = options.version + " " + options.kind;
        const std::string bytes = test::RecordFile(RealPack(options));
        EXPECT_GT(test::ExpectSameInParts(bytes, name), 0) << name;
        const test::TempFolder folder;
        const CheckReport report =
            CheckRecordFile(folder.Write("pack00.01", bytes), RealSystemCalls(), CheckOptions{0, bytes.size() / 2});
        EXPECT_TRUE(report.InParts) << name;
        EXPECT_EQ(report.Errors() + report.Warnings(), 0) << name;
    }
}

// What the second part cannot know: where it holds, the file is checked again in one.
TEST(CheckInParts, APersonInBothPartsOrARecordOutOfTurnAtTheJoinIsCheckedInOne)
{
    const RealPackOptions options{"04.00", "ИН30", 5, 2002, 6};
    const Lines clean = RealPack(options);
    const std::vector<int> records = RecordLines(clean, "ИН30");
    ASSERT_EQ(records.size(), 6U);
    struct Case {
        std::string name;
        int line;  // the record changed, where the second part starts
        int field;
        std::string value;
        std::string fragment;  // of the one finding
    };
    const std::vector<Case> cases = {
        {"person of record 1 again in record 5", records[4], 4, "\"" + test::RealPackInsured(1) + "\"",
         "уже встречался выше в этой пачке"},
        {"record 4 numbered 7", records[3], 2, "7", "7, а по порядку нужен 4"},
    };
    for (const Case& c : cases) {
        Lines lines = clean;
        std::string& line = lines[static_cast<std::size_t>(c.line - 1)];
        std::size_t start = 0;
        for (int k = 1; k < c.field; ++k)
            start = line.find(',', start) + 1;
        line.replace(start, line.find(',', start) - start, c.value);
        const std::string bytes = test::RecordFile(lines);
        const test::TempFolder folder;
        const CheckReport report = CheckRecordFile(folder.Write("pack00.01", bytes), RealSystemCalls(),
                                                   CheckOptions{0, LineStart(bytes, c.line)});
        EXPECT_FALSE(report.InParts) << c.name;
        ASSERT_EQ(report.Shown().size(), 1U) << c.name << "\n" << test::DescribeWhole(report);
        EXPECT_EQ(report.Shown()[0].Line, c.line) << c.name;
        EXPECT_NE(report.Shown()[0].Text.find(c.fragment), std::string::npos) << c.name << "\n"
                                                                              << test::DescribeWhole(report);
        test::ExpectSameInParts(bytes, c.name);
    }
}

// A line of no kind of the pack under every record: 120 findings of one kind, the first
// hundred kept, whichever part they were found in.
TEST(CheckInParts, TheFirstHundredOfAKindAreKeptAcrossTheJoin)
{
    Lines lines = RealPack({"04.00", "ИН30", 5, 2002, 40});
    const std::vector<int> records = RecordLines(lines, "ИН30");
    for (auto at = records.rbegin(); at != records.rend(); ++at)
        for (int i = 0; i < 3; ++i)
            lines.insert(lines.begin() + *at, "\"ОРГН\"," + std::to_string(*at));
    const std::string bytes = test::RecordFile(lines);
    EXPECT_GT(test::ExpectSameInParts(bytes, "120 placement errors"), 0);
}

// A second pack, or a byte 26, in the first part ends what the check reads of the file.
TEST(CheckInParts, WhatEndsTheCheckInTheFirstPartEndsItAsInOne)
{
    Lines secondPack = RealPack({"04.00", "ИН30", 5, 2002, 6});
    secondPack.insert(secondPack.begin() + RecordLines(secondPack, "ИН30")[2] - 1,
                      "\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\"");
    test::ExpectSameInParts(test::RecordFile(secondPack), "second pack");
    std::string eof = test::RecordFile(RealPack({"04.00", "ИН30", 5, 2002, 6}));
    eof.insert(LineStart(eof, 12), "\x1a");
    test::ExpectSameInParts(eof, "byte 26");
}

}  // namespace
}  // namespace tovrin
