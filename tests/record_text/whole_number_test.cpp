// Reading a whole number: sign and digits, nothing else.
#include "record_text/whole_number.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

// No blanks, quotes, point or doubled sign are accepted, though leading zeros are. Twenty nines
// exceed int64 and give nullopt, not a wrapped value.
TEST(WholeNumberTest, SignAndDigitsOnly)
{
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"0", 0},
        {"09", 9},
        {"-1", -1},
        {"+12", 12},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"\"1\"", std::nullopt},
        {"1.", std::nullopt},
        {"+-1", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace tovrin
