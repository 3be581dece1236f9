/*
 * Checks that EqualIgnoringAsciiCase folds case only for the Latin letters A to Z: '[' and '{',
 * '@' and '`', and the bytes 0xC0 and 0xE0 also differ by 0x20 yet stay unequal, as do Cyrillic
 * words.
 */
#include "files/ascii_case.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

TEST(AsciiCaseTest, OnlyLatinLettersMatchAcrossCase)
{
    // Each case gives two strings and whether they must compare equal; a trailing space makes
    // lengths differ, so it never matches.
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {{"FIRMA.DBF", "firma.dbf", true},
                 {"Path", "pATH", true},
                 {"", "", true},
                 {"INN", "INN ", false},
                 {"[", "{", false},
                 {"@", "`", false},
                 {"ИНН", "инн", false},
                 {"\xC0", "\xE0", false}};
    for (const auto& c : cases)
        EXPECT_EQ(EqualIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace tovrin
