/*
 * Checks LoneLfRecordSearch, which scans a line fed in pieces for a record of a given kind that
 * starts right after a bare LF. Judging by the cases, the byte after the LF may be anything but a
 * comma, and the kind's name must follow it in full before the line ends. A later LF restarts the
 * match. Start clears both a partial match and an earlier finding.
 */
#include "conversion/lone_lf_record_search.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

using test::Cp866;

struct SearchCase {
    std::string name;
    std::string line;  // UTF-8
    bool found;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class LoneLfRecordSearchTest : public testing::TestWithParam<SearchCase> { };

// Whatever the size of the pieces the line comes in, the answer is the same.
TEST_P(LoneLfRecordSearchTest, FindsARecordAfterALoneLfInPiecesOfAnySize)
{
    // The search compares bytes in code page 866, so the UTF-8 case text is converted first.
    const std::string line = Cp866(GetParam().line);
    LoneLfRecordSearch search(Cp866("ИНДС"));
    // Splits the line into pieces of every size from 1 byte to the whole line, to check that a
    // match split across pieces is still found.
    for (std::size_t size = 1; size <= line.size(); ++size) {
        search.Start();
        for (std::size_t at = 0; at < line.size(); at += size)
            search.Feed(std::string_view(line).substr(at, size));
        EXPECT_EQ(search.Found(), GetParam().found) << "pieces of " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LoneLfRecordSearchTest,
    testing::Values(SearchCase{"NoLf", "\"СТАЖ\",\"ИНДС\"", false}, SearchCase{"Record", "\"СТАЖ\"\n\"ИНДС\",1", true},
                    SearchCase{"RecordAtTheEnd", "x\n\"ИНДС\"", true},
                    SearchCase{"AnyFirstCharacter", "x\nXИНДС", true}, SearchCase{"CommaFirst", "x\n,ИНДС", false},
                    SearchCase{"CutByTheLineEnd", "x\n\"ИНД", false},
                    SearchCase{"CutByAnotherLf", "x\n\"ИН\n\"ИНДС\"", true},
                    SearchCase{"CutByAnotherLfOnly", "x\n\"ИН\nДС\"", false},
                    SearchCase{"SecondLf", "x\n\"СТАЖ\"\n\"ИНДС\"", true},
                    SearchCase{"LfsInARow", "x\n\n\n\"ИНДС\"", true}, SearchCase{"OtherKind", "x\n\"ИН20\"", false}),
    [](const auto& testCase) { return testCase.param.name; });

// Start drops the pending "ИН", so "ДС" fed after it completes nothing; a later full match is
// found, and the next Start clears it again.
TEST(LoneLfRecordSearch, StartForgetsTheLineBefore)
{
    LoneLfRecordSearch search(Cp866("ИНДС"));
    search.Feed(Cp866("x\n\"ИН"));
    search.Start();
    search.Feed(Cp866("ДС\""));
    EXPECT_FALSE(search.Found());
    search.Feed(Cp866("\n\"ИНДС\""));
    EXPECT_TRUE(search.Found());
    search.Start();
    EXPECT_FALSE(search.Found());
}

}  // namespace
}  // namespace tovrin
