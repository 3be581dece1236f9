#include "record_text/one_line.h"

#include <gtest/gtest.h>

#include <string>

namespace tovrin {
namespace {

using namespace std::string_literals;

// One text with every byte that some spelling names: each place that shows a text keeps the
// spelling its readers see, and no spelling lets a line end through.
const std::string kText = "a\tb\rc\nd\x1a"
                          "e\0f\x1bg\x7fh\xff"s;

struct SpellingCase {
    const char* name;
    ControlByteNames names;
    std::string expected;
};

class OneLineTest : public testing::TestWithParam<SpellingCase> { };

TEST_P(OneLineTest, NamesTheControlBytesItsReadersSee)
{
    EXPECT_EQ(OneLine(kText, GetParam().names), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, OneLineTest,
    testing::Values(SpellingCase{"LineEnds", ControlByteNames::LineEnds,
                                 "a\tb[CR]c[LF]d\x1a"
                                 "e\0f\x1bg\x7fh\xff"s},
                    SpellingCase{"RecordEnds", ControlByteNames::RecordEnds, "a\tb[CR]c[LF]d[26]e[NUL]f\x1bg\x7fh\xff"},
                    SpellingCase{"Codes", ControlByteNames::Codes, "a\tb[13]c[LF]d[26]e[0]f[27]g\x7fh\xff"},
                    SpellingCase{"Terminal", ControlByteNames::Terminal, "a\tb[CR]c[LF]d[26]e[0]f[27]g[127]h\xff"},
                    SpellingCase{"TerminalAndTab", ControlByteNames::TerminalAndTab,
                                 "a[TAB]b[CR]c[LF]d[26]e[0]f[27]g[127]h\xff"}),
    [](const testing::TestParamInfo<SpellingCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tovrin
