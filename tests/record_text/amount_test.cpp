/*
 * Checks the decimal amount reader and the running total, which is kept as a 64-bit count of
 * ten-thousandths. ParseAmount turns text into an amount. AddToTotal adds that amount to a total
 * and rounds the sum half to even, failing when the result leaves the int64 range. AddAmountText
 * does both steps at once and reports Added, OutOfRange or NotANumber, and FormatTotal prints a
 * total with two decimals. The later tests require AddAmountText's quick paths to give exactly
 * what ParseAmount followed by AddToTotal gives, starting from totals near both ends of the range.
 */
#include "record_text/amount.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace tovrin {
namespace {

// Blanks around the number are accepted but tabs are not. Thousands separators, quotes,
// hexadecimal, inf, nan, an exponent without digits, a blank inside the number, and a sign or
// point with no digit are all refused.
TEST(ParseAmount, AcceptsOnlyPlainDecimalNumbers)
{
    for (const char* good : {"5", "5.", ".5", "+2", "-2", "1e3", "1E-3", "2.5e+2", " 3 ", "  -0.10  ", "007", "0"})
        EXPECT_TRUE(ParseAmount(good).has_value()) << good;
    for (const char* bad : {"",    " ",   ".",     "+",   "-.",  "1,5",  "\"5.00\"", "1e",  "1e+",    "e3",
                            "inf", "nan", "1.2.3", "--1", "1 2", "0x10", "\t1",      "1\t", "1.5 e3", "5d"})
        EXPECT_FALSE(ParseAmount(bad).has_value()) << "[" << bad << "]";
}

// Amounts are added in order to a total that starts at zero, and the total after the last one is
// compared with the expected value.
struct SumCase {
    std::vector<std::string> amounts;
    std::int64_t total;  // ten-thousandths
};

// Lets gtest name a failing case by its amounts and expected total.
void PrintTo(const SumCase& c, std::ostream* os)
{
    for (const auto& amount : c.amounts)
        *os << amount << ' ';
    *os << "-> " << c.total;
}

class AddToTotalTest : public testing::TestWithParam<SumCase> { };

// Each amount is added to the total the previous one left, so rounding happens at every step. A
// failed parse or add stops the case at once.
TEST_P(AddToTotalTest, RoundsEverySumHalfToEven)
{
    std::int64_t total = 0;
    for (const auto& text : GetParam().amounts) {
        const auto amount = ParseAmount(text);
        ASSERT_TRUE(amount) << text;
        const auto sum = AddToTotal(total, *amount);
        ASSERT_TRUE(sum) << text;
        total = *sum;
    }
    EXPECT_EQ(total, GetParam().total);
}

// Worked values: 0.105 + 0.02 is 1050 + 200 = 1250 ten-thousandths, and 1E2 - 1.5e1 is 85, which
// gives 850000. 922337203685477.5807 is exactly the largest int64, and its negative one further is
// the smallest. Forty leading zeros, a zero with a huge exponent, and 1e-40 must all parse and
// give exact totals.
INSTANTIATE_TEST_SUITE_P(Sums, AddToTotalTest,
                         testing::Values(SumCase{{"0.105", "0.02"}, 1250}, SumCase{{"12.5"}, 125000},
                                         SumCase{{"0.00005"}, 0},  // half of one: to the even neighbour 0
                                         SumCase{{"0.00015"}, 2},  // 1.5 -> 2
                                         SumCase{{"0.0001", "0.00005"},
                                                 2},  // 1 + 0.5 = 1.5 -> 2: the sum is rounded, not the amount
                                         SumCase{{"-0.00005"}, 0}, SumCase{{"-0.00015"}, -2},
                                         SumCase{{"-0.000051"}, -1}, SumCase{{"0.000049999999999999999999"}, 0},
                                         SumCase{{"1e-40"}, 0}, SumCase{{"1E2", "-1.5e1"}, 850000},
                                         SumCase{{"922337203685477.5807"}, std::numeric_limits<std::int64_t>::max()},
                                         SumCase{{"-922337203685477.5808"}, std::numeric_limits<std::int64_t>::min()},
                                         SumCase{{"0000000000000000000000000000000000000001.5"}, 15000},
                                         SumCase{{"0e999999999999999999999"}, 0}));

// From the largest total even one ten-thousandth overflows. 922337203685477.5808 is one past the
// largest int64 when added to zero, but added to -1 it lands exactly on the largest. Huge
// exponents give an error rather than a wrapped value.
TEST(AddToTotal, LeavingTheSixtyFourBitRangeIsAnError)
{
    const auto big = ParseAmount("922337203685477.5807");
    const auto tiny = ParseAmount("0.0001");
    EXPECT_FALSE(AddToTotal(std::numeric_limits<std::int64_t>::max(), *tiny));
    EXPECT_FALSE(AddToTotal(0, *ParseAmount("922337203685477.5808")));
    EXPECT_FALSE(AddToTotal(0, *ParseAmount("1e30")));
    EXPECT_FALSE(AddToTotal(0, *ParseAmount("1e999999999999")));
    EXPECT_TRUE(AddToTotal(-1, *ParseAmount("922337203685477.5808")));
    EXPECT_EQ(*AddToTotal(0, *big), std::numeric_limits<std::int64_t>::max());
}

// A long fraction and a huge exponent: the value is what both say together, however long.
TEST(AddToTotal, LongFractionWithHugeExponentKeepsItsValue)
{
    // The mantissa carries a million digits. 0.(999999 zeros)1 is 10^-1000000, so e1000000 gives 1
    // (10000) and 15e1000002 gives 150. A 1 followed by 999999 zeros is 10^999999, so e-999998
    // gives 10 and e-1000020 rounds to 0.
    const std::string zeros(999'999, '0');
    const struct {
        std::string text;
        std::optional<std::int64_t> total;  // nullopt: out of range
    } cases[] = {
        {"0." + zeros + "1e10000020", std::nullopt},  // 1e9000020
        {"0." + zeros + "1e999999999999999999999", std::nullopt},
        {"-0." + zeros + "1e10000020", std::nullopt},
        {"0." + zeros + "1e1000000", 10000},     // exactly 1
        {"0." + zeros + "15e1000002", 1500000},  // 150
        {"1" + zeros + "e-999998", 100000},      // 10
        {"1" + zeros + "e-1000020", 0},
        {"0." + zeros + "1e-999999999999999999999", 0},
    };
    for (const auto& c : cases) {
        const auto amount = ParseAmount(c.text);
        // The texts are about a million characters long, so a failure prints only their head and
        // tail.
        ASSERT_TRUE(amount) << c.text.substr(0, 12) << "…" << c.text.substr(c.text.size() - 20);
        EXPECT_EQ(AddToTotal(0, *amount), c.total) << c.text.substr(c.text.size() - 20);
        std::int64_t total = 0;
        // The one-step path must agree with the two-step one. On OutOfRange it leaves the total at
        // its starting zero.
        EXPECT_EQ(AddAmountText(total, c.text), c.total ? AddResult::Added : AddResult::OutOfRange);
        EXPECT_EQ(total, c.total.value_or(0));
    }
}

// The two dropped digits decide the rounding. 1250 is 0.125, a tie that goes to the even 0.12,
// while 1350 goes to 0.14 and 251, past the tie, to 0.03. A negative total that rounds to zero
// prints with no minus sign.
TEST(FormatTotal, TwoDecimalsHalfToEven)
{
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0.00"},
        {125000, "12.50"},
        {-30000, "-3.00"},
        {1250, "0.12"},
        {1350, "0.14"},
        {149, "0.01"},
        {150, "0.02"},
        {250, "0.02"},
        {251, "0.03"},
        {-49, "0.00"},
        {-50, "0.00"},
        {-51, "-0.01"},
        {-150, "-0.02"},
        {99995000, "9999.50"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477.58"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.58"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatTotal(value), text) << value;
}

}  // namespace
}  // namespace tovrin

namespace tovrin {
namespace {

// AddAmountText, whichever quick path takes a text, adds what the general parser reads, from
// totals near both ends of the range too.
void ExpectQuickPathsAgree(const std::vector<std::string>& texts)
{
    // Starting five from either end lets a single text push the total out of range in both
    // directions. On OutOfRange the quick path must leave the total at its start.
    for (const std::int64_t start : {std::int64_t{0}, std::int64_t{1}, std::numeric_limits<std::int64_t>::max() - 5,
                                     std::numeric_limits<std::int64_t>::min() + 5}) {
        for (const auto& text : texts) {
            std::int64_t quick = start;
            const AddResult result = AddAmountText(quick, text);
            const auto parsed = ParseAmount(text);
            if (!parsed) {
                EXPECT_EQ(result, AddResult::NotANumber) << text;
                continue;
            }
            const auto general = AddToTotal(start, *parsed);
            EXPECT_EQ(result, general ? AddResult::Added : AddResult::OutOfRange) << text << " from " << start;
            EXPECT_EQ(quick, general.value_or(start)) << text << " from " << start;
        }
    }
}

// The quick path for plain amounts must agree with the general one everywhere.
TEST(AddAmountText, AgreesWithTheGeneralParser)
{
    const std::vector<std::string> texts = {"0",
                                            "5",
                                            "-5",
                                            "+5",
                                            "12.5",
                                            "0.105",
                                            "1.",
                                            ".5",
                                            "00012.3400",
                                            "99999999999999.9999",
                                            "999999999999999",
                                            "1.23456",
                                            "-0.00005",
                                            "1e3",
                                            " 1",
                                            "1 ",
                                            "abc",
                                            "",
                                            "-",
                                            "1.2.3",
                                            "12345678901234.5",
                                            "-92233720368547.7580",
                                            "123456789012345678901234567890",
                                            "-1234567890123456789.5"};
    ExpectQuickPathsAgree(texts);
}

// The most common form, digits, a point and two decimals, read a word at a time: every
// length around the word's eight digits, and every byte of it changed to a neighbour of the
// digits or to another character.
TEST(AddAmountText, AgreesWithTheGeneralParserOnEveryByteOfTheCommonForm)
{
    // Each base text is 1 to 10 whole digits plus ".95", so it runs from 4 to 13 bytes, on both
    // sides of the eight-digit word. Every single-byte change of it is added as well.
    std::vector<std::string> texts;
    for (std::size_t whole = 1; whole <= 10; ++whole) {
        std::string sound;
        for (std::size_t k = 0; k < whole; ++k)
            sound += static_cast<char>('0' + (k * 7 + 3) % 10);
        sound += ".95";
        texts.push_back(sound);
        texts.push_back("99999999.99");
        for (std::size_t at = 0; at < sound.size(); ++at) {
            // '/' and ':' are the ASCII bytes just below '0' and just above '9', so a digit check
            // one wider than the digits would accept them.
            for (const char c : {'/', ':', '.', '-', ' ', 'e', '\0', '\xFF', '\xB0', '0', '9'}) {
                std::string changed = sound;
                changed[at] = c;
                texts.push_back(changed);
            }
        }
    }
    ExpectQuickPathsAgree(texts);
}

}  // namespace
}  // namespace tovrin
