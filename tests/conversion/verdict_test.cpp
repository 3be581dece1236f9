#include "record_check/check_list.h"
#include "record_check/check_record_file.h"
#include "tests/support/convert_for_test.h"
#include "tests/support/fake_user.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin {
namespace {

using test::ConversionRun;
using test::TempFolder;

// Every finding as the check prints it, in order: two reports are the same verdict when these are.
std::vector<std::string> Lines(const record_check::CheckReport& report)
{
    std::vector<std::string> lines;
    for (const record_check::Finding& finding : report.Shown())
        lines.push_back(record_check::FindingLine("f", finding));
    lines.push_back(record_check::CountsText(report));
    return lines;
}

// The sources: valid packs of every older layout, then each with one stray byte, at every line
// end and before every line's first byte.
std::vector<std::pair<std::string, std::string>> DamagedSources()
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> packs = {
        {"02.50", test::RealPack({"02.50", "ИНДС", 0, 2000, 1})},
        {"02.40", test::RealPack({"02.40", "ИНДС", 0, 2000, 1})},
        {"03.00", test::RealPack({"03.00", "ИНДС", 0, 2001, 1})},
        {"03.00 summary", test::RealPack({"03.00", "СВОД", 0, 2001, 1})},
    };
    const std::vector<std::pair<std::string, std::string>> strays = {
        {"LF", "\n"},     {"CR", "\r"},    {"NUL", std::string(1, '\0')},
        {"ESC", "\x1b"},  {"DEL", "\x7f"}, {"BOM", "\xEF\xBB\xBF"},
        {"CR LF", "\r\n"}};
    std::vector<std::pair<std::string, std::string>> sources;
    for (const auto& [name, lines] : packs) {
        const std::string whole = test::RecordFile(lines);
        sources.emplace_back(name, whole);
        std::vector<std::size_t> places;  // the start of every line and the end of every line's text
        for (std::size_t at = 0; at < whole.size(); at = whole.find("\r\n", at) + 2) {
            places.push_back(at);
            places.push_back(whole.find("\r\n", at));
        }
        for (const auto& [strayName, stray] : strays) {
            for (std::size_t place : places) {
                std::string damaged = whole;
                damaged.insert(place, stray);
                sources.emplace_back(name + ", " + strayName + " at byte " + std::to_string(place), damaged);
            }
        }
    }
    return sources;
}

// The conversion's verdict is the check's finding on the file it wrote, line for line: without
// --strict whatever the check finds is said; with it, a file is written only when the check
// finds no error in it, and nothing is written otherwise.
TEST(Verdict, IsTheCheckOfTheWrittenFile)
{
    for (const auto& [name, bytes] : DamagedSources()) {
        SCOPED_TRACE(name);
        for (const bool strict : {false, true}) {
            TempFolder program, data;
            ConversionRun run;
            run.ProgramDir = program.Path();
            run.Requisites = ManualRequisites{"7707083893", "773601001"};
            run.FailOnWarnings = strict;
            if (!test::RecogniseForTest(run, data, bytes))
                continue;  // refused before any conversion: nothing to judge
            test::FakeUser user;
            const bool written = test::Convert(run, user);
            const record_check::CheckReport target = record_check::CheckRecordFile(run.TargetPath());
            if (written) {
                EXPECT_EQ(Lines(run.Verdict), Lines(target)) << (strict ? "strict" : "lenient");
                if (strict) {
                    EXPECT_EQ(target.Errors(), 0) << Lines(target).front();
                }
            } else {
                EXPECT_FALSE(target.Unreadable.empty()) << "a failed conversion wrote " << run.TargetPath();
                EXPECT_TRUE(strict || !run.RefusedByCheck);
            }
        }
    }
}

}  // namespace
}  // namespace tovrin
