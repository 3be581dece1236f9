/*
 * Tests the field-value readers against fixed cases, each test driven by a table. ParseKopecks
 * turns an amount's text into whole kopecks or refuses it. FormatKopecks writes kopecks back with
 * two decimals. ReadKopecks reads an amount in place from a byte range and must agree with
 * ParseKopecks. ParseDate accepts only dates that exist and reports the field's form separately.
 * PeriodMonths maps a period code to its first and last month.
 */
#include "record_check/field_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovrin::record_check {
namespace {

TEST(FieldValues, AmountsInKopecks)
{
    // Pairs an amount's text with the kopecks it must give, or nullopt where the parser must
    // refuse it.
    struct Case {
        std::string text;
        std::optional<std::int64_t> kopecks;
    };
    // The accepted rows show the form: an optional minus, digits, then no point or a point with
    // one or two decimals, so "12" gives 1200 and "12.5" gives 1250. "1234567890123456" is
    // refused: it has sixteen digits before any point, while the largest accepted value has
    // fifteen.
    const std::vector<Case> cases = {
        {"0.00", 0},
        {"12", 1200},
        {"12.5", 1250},
        {"-3.05", -305},
        {"779105.51", 77910551},
        {"999999999999999.99", 99999999999999999},
        {"1234567890123456", std::nullopt},
        {"12345678901234567890123456789", std::nullopt},  // past 64 bits: refused, not overflowed
        {"12.", std::nullopt},
        {".5", std::nullopt},
        {"1.234", std::nullopt},
        {"1,50", std::nullopt},
        {"\"1.00\"", std::nullopt},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseKopecks(c.text), c.kopecks) << c.text;
    // Only the sign and two decimals appear, so -305 gives "-3.05" and 1000 gives "10.00".
    EXPECT_EQ(FormatKopecks(-305), "-3.05");
    EXPECT_EQ(FormatKopecks(1000), "10.00");
}

// An amount read in place from the bytes of a line, or of the reader's block, where the line's CR
// LF and the next line follow it: the same value as the field alone gives, whatever its length
// around the eight bytes read as one word, and the read ends on the comma or the CR.
TEST(FieldValues, AnAmountReadInPlaceEndsAtItsCommaOrItsLineEnd)
{
    // Amounts of growing length put the field's end at every offset of the word read at once, and
    // the malformed ones must be refused in place just as ParseKopecks refuses them.
    const std::vector<std::string> amounts = {"0.00",
                                              "1.00",
                                              "12.34",
                                              "123.45",
                                              "1234.56",
                                              "12345.67",
                                              "123456.78",
                                              "1234567.89",
                                              "12345678.90",
                                              "123456789.01",
                                              "-1234.56",
                                              "1234.5",
                                              "1234.567",
                                              "12a4.56",
                                              "1234.5x",
                                              ".56",
                                              "1234.",
                                              "12",
                                              "999999999999999.99",
                                              "1234567890123456",
                                              "",
                                              "\"1.00\""};
    // The followers are: nothing, a comma with more fields, a CR LF with the next line, and two
    // starting with a byte no amount may end on ('x' and a bare LF).
    const std::vector<std::string> followers = {"", ",7,\"A\"", "\r\n\"B\",1,2.00,3.00\r\n", "x,1", "\n1,2"};
    for (const std::string& amount : amounts) {
        for (const std::string& follower : followers) {
            const std::string bytes = amount + follower;
            const char* p = bytes.data();
            std::int64_t kopecks = 0;
            const bool read = ReadKopecks(p, bytes.data() + bytes.size(), kopecks);
            // Only the end of the bytes, a comma or a CR ends an amount, so "12.34x,1" must be
            // refused although "12.34" alone parses.
            const bool ends = follower.empty() || follower[0] == ',' || follower[0] == '\r';
            const auto expected = ends ? ParseKopecks(amount) : std::nullopt;
            EXPECT_EQ(read ? std::optional<std::int64_t>(kopecks) : std::nullopt, expected) << bytes;
            if (read) {
                // On success the pointer must stop just past the amount, on its comma or CR, so
                // the caller reads on from there.
                EXPECT_EQ(p, bytes.data() + amount.size()) << bytes;
            }
        }
    }
}

TEST(FieldValues, DatesThatExist)
{
    struct Case {
        std::string field;
        bool form;
        std::optional<int> date;
    };
    // Form is true only for a quoted two-digit day and month with a four-digit year. A date comes
    // back as YYYYMMDD only if that day exists, so 29.02.2000 gives 20000229 while 29.02.1900 and
    // 29.02.2001 give nothing.
    const std::vector<Case> cases = {
        {"\"29.02.2000\"", true, 20000229},     {"\"29.02.2001\"", true, std::nullopt},
        {"\"29.02.1900\"", true, std::nullopt}, {"\"31.04.2002\"", true, std::nullopt},
        {"\"00.01.2002\"", true, std::nullopt}, {"\"01.13.2002\"", true, std::nullopt},
        {"01.01.2002", false, std::nullopt},    {"\"1.1.2002\"", false, std::nullopt},
        {"\"\"", false, std::nullopt},
    };
    for (const Case& c : cases) {
        bool form = false;
        // ParseDate sets the form flag apart from the date it returns, so the flag starts false in
        // each case.
        EXPECT_EQ(ParseDate(c.field, form), c.date) << c.field;
        EXPECT_EQ(form, c.form) << c.field;
    }
}

TEST(FieldValues, PeriodCodesCoverTheirQuarters)
{
    // Each row is a code with its first and last month: 0 is the whole year, 5 to 8 are single
    // quarters, and 1 to 4 and 9 are runs of quarters, e.g. code 3 gives April to September.
    const std::vector<std::array<int, 3>> cases = {{0, 1, 12}, {1, 1, 9}, {2, 1, 6}, {3, 4, 9},   {4, 7, 12},
                                                   {5, 1, 3},  {6, 4, 6}, {7, 7, 9}, {8, 10, 12}, {9, 4, 12}};
    for (const auto& c : cases) {
        int first = 0;
        int last = 0;
        ASSERT_TRUE(PeriodMonths(c[0], first, last));
        EXPECT_EQ(first, c[1]) << c[0];
        EXPECT_EQ(last, c[2]) << c[0];
    }
    int first = 0;
    int last = 0;
    // Code 10 has no months, so the call must return false.
    EXPECT_FALSE(PeriodMonths(10, first, last));
}

}  // namespace
}  // namespace tovrin::record_check
