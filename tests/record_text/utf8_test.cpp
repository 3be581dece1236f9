/*
 * Checks the UTF-8 helpers: the length a lead byte announces, the continuation-byte test, and
 * whole-text validation.
 */
#include "record_text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace tovrin {
namespace {

// 0xC0 and 0xC1 could start only overlong two-byte forms, and 0xF5 and above would lead past
// U+10FFFF. So both give length 0, as the continuation bytes 0x80 to 0xBF do.
TEST(Utf8Test, LeadBytesGiveTheirLengthAndOthersNone)
{
    const struct {
        unsigned char lead;
        std::size_t length;
    } cases[] = {{'A', 1},  {0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 0}, {0xC1, 0}, {0xC2, 2}, {0xD0, 2},
                 {0xDF, 2}, {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF4, 4}, {0xF5, 0}, {0xFF, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Length(c.lead), c.length) << static_cast<int>(c.lead);
    EXPECT_TRUE(IsUtf8Continuation(0x80));
    EXPECT_TRUE(IsUtf8Continuation(0xBF));
    EXPECT_FALSE(IsUtf8Continuation(0xC0));
    EXPECT_FALSE(IsUtf8Continuation('A'));
}

// Text is UTF-8 only if every sequence is complete, in shortest form and not a surrogate. The
// empty string counts as valid.
TEST(Utf8Test, OnlyWholeValidTextIsUtf8)
{
    const struct {
        const char* name;
        std::string text;
        bool valid;
    } cases[] = {{"empty", "", true},
                 {"ascii", "VELTA/TMP", true},
                 {"cyrillic", "Привет", true},
                 {"cp1251", "\xCF\xF0\xE8", false},
                 {"overlong", "\xC0\x80", false},
                 {"surrogate", "\xED\xA0\x80", false},
                 {"cut off", "\xD0", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8(c.text), c.valid) << c.name;
}

}  // namespace
}  // namespace tovrin
