/*
 * Checks SplitFields and RecordFields. A line is cut at every comma into fields numbered 1 to 100,
 * with quotes and blanks kept as they are. One RecordFields object is reused from line to line, so
 * each split must overwrite all 100 entries. at() refuses a number outside 1..100 with a
 * RecordTextError carrying a Russian message, while operator[] gives an empty field there.
 */
#include "record_text/record_fields.h"
#include "record_text/record_text_error.h"
#include "record_text/record_text_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovrin {
namespace {

struct SplitCase {
    std::string line;
    std::vector<std::string> fields;  // fields 1..n; all later ones must be empty
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class SplitFieldsTest : public testing::TestWithParam<SplitCase> { };

TEST_P(SplitFieldsTest, CutsAtEveryCommaAndClearsTheRest)
{
    RecordFields fields;
    // Leave something in every entry first: each split must overwrite all 100.
    SplitFields(std::string(99, ','), fields);
    for (int k = 1; k <= 100; ++k)
        fields.at(k) = "old";

    SplitFields(GetParam().line, fields);
    const auto& expected = GetParam().fields;
    for (int k = 1; k <= 100; ++k) {
        const std::string want =
            k <= static_cast<int>(expected.size()) ? expected[static_cast<std::size_t>(k - 1)] : "";
        EXPECT_EQ(fields[k], want) << "field " << k;
    }
}

// Quotes do not protect a comma, blanks are kept, and NUL, CR and LF are ordinary bytes inside a
// field. An empty line is one empty field, and n commas give n + 1 fields.
INSTANTIATE_TEST_SUITE_P(Lines, SplitFieldsTest,
                         testing::Values(SplitCase{"", {""}}, SplitCase{"whole line", {"whole line"}},
                                         SplitCase{"a,", {"a", ""}}, SplitCase{",", {"", ""}},
                                         SplitCase{"\"a,b\",c", {"\"a", "b\"", "c"}},
                                         SplitCase{" x , y ", {" x ", " y "}},
                                         SplitCase{std::string("\0,\r\n", 4), {std::string(1, '\0'), "\r\n"}}));

TEST(SplitFields, ShorterLineAfterLongerOneLeavesNoOldFields)
{
    RecordFields fields;
    // Twenty fields first, then three. Fields 4 to 20 must be emptied, not left over from the
    // earlier line.
    SplitFields("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", fields);
    EXPECT_EQ(fields[20], "20");
    SplitFields("a,b,c", fields);
    for (int k = 4; k <= 20; ++k)
        EXPECT_EQ(fields[k], "") << k;
}

TEST(SplitFields, KeepsTheFirstHundredFieldsOfALongerLine)
{
    std::string line;
    // 150 comma-separated numbers; everything past field 100 is dropped.
    for (int k = 1; k <= 150; ++k)
        line += (k > 1 ? "," : "") + std::to_string(k);
    RecordFields fields;
    SplitFields(line, fields);
    EXPECT_EQ(fields[1], "1");
    EXPECT_EQ(fields[100], "100");
    EXPECT_EQ(fields[101], "");
    EXPECT_EQ(fields[0], "");
}

// A field number past the line is said in the user's words, naming the number asked for.
TEST(RecordFieldsTest, AFieldNumberPastTheLineIsRefusedInRussian)
{
    RecordFields fields;
    // 0 and 101 lie just outside the 1..100 numbering, one on each side.
    for (const int number : {0, 101}) {
        try {
            fields.at(number);
            ADD_FAILURE() << number;
        } catch (const RecordTextError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Поля с номером " + std::to_string(number) + " в строке записи нет: поля нумеруются с 1 по 100");
        }
    }
}

// The converter the system lacks is named in the user's words, with both code pages.
TEST(RecordTextMessagesTest, AMissingConverterIsSaidInRussian)
{
    EXPECT_EQ(record_text_messages::NoConversion("CP1251", "UTF-8"),
              "Системная перекодировка (iconv) не умеет переводить текст из кодировки CP1251 в UTF-8");
}

}  // namespace
}  // namespace tovrin
