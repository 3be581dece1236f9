/*
 * Checks CountedNoun, which writes a count followed by the one of three noun forms Russian asks
 * for. The cases cover ones, teens, hundreds, negatives and the limits of long long.
 */
#include "record_text/russian_plural.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace tovrin {
namespace {

struct PluralCase {
    std::string name;
    long long count;
    std::string expected;
};

// Lets gtest show a failing case as its count and expected text.
void PrintTo(const PluralCase& c, std::ostream* out) { *out << c.count << " -> " << c.expected; }

class CountedNounTest : public testing::TestWithParam<PluralCase> { };

TEST_P(CountedNounTest, PicksTheFormTheCountAsksFor)
{
    const auto& c = GetParam();
    EXPECT_EQ(CountedNoun(c.count, "запись", "записи", "записей"), c.expected);
}

// The form follows the last two digits. 11 to 14 take the third form; otherwise a last digit of 1
// takes the first, 2 to 4 the second and the rest the third. So 111 and 112 take the third, 101
// the first and 123 the second. Negative counts follow their magnitude. LLONG_MIN, whose magnitude
// long long cannot hold, must still get the third form, as its last digits 08 ask.
INSTANTIATE_TEST_SUITE_P(
    Values, CountedNounTest,
    testing::Values(PluralCase{"Zero", 0, "0 записей"}, PluralCase{"One", 1, "1 запись"},
                    PluralCase{"Two", 2, "2 записи"}, PluralCase{"Four", 4, "4 записи"},
                    PluralCase{"Five", 5, "5 записей"}, PluralCase{"Ten", 10, "10 записей"},
                    PluralCase{"Eleven", 11, "11 записей"}, PluralCase{"Twelve", 12, "12 записей"},
                    PluralCase{"Thirteen", 13, "13 записей"}, PluralCase{"Fourteen", 14, "14 записей"},
                    PluralCase{"Fifteen", 15, "15 записей"}, PluralCase{"TwentyOne", 21, "21 запись"},
                    PluralCase{"TwentyTwo", 22, "22 записи"}, PluralCase{"TwentyFive", 25, "25 записей"},
                    PluralCase{"Hundred", 100, "100 записей"}, PluralCase{"HundredOne", 101, "101 запись"},
                    PluralCase{"HundredEleven", 111, "111 записей"}, PluralCase{"HundredTwelve", 112, "112 записей"},
                    PluralCase{"HundredTwentyThree", 123, "123 записи"},
                    PluralCase{"ThousandAndTwelve", 1012, "1012 записей"}, PluralCase{"MinusOne", -1, "-1 запись"},
                    PluralCase{"MinusThree", -3, "-3 записи"}, PluralCase{"MinusEleven", -11, "-11 записей"},
                    PluralCase{"MinusTwentyOne", -21, "-21 запись"},
                    PluralCase{"MinusHundredEleven", -111, "-111 записей"},
                    PluralCase{"Largest", LLONG_MAX, std::to_string(LLONG_MAX) + " записей"},
                    PluralCase{"Smallest", LLONG_MIN, std::to_string(LLONG_MIN) + " записей"}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tovrin
