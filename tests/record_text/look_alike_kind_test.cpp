/*
 * Checks two tests on the start of a record line against a record kind given in code page 866.
 * LooksLikeKind answers yes or no for 866 text, allowing blanks, quotes, either letter case and
 * Latin look-alike letters. LookAlikeKind also names which encoding the kind is spelled in, or No.
 */
#include "record_text/look_alike_kind.h"
#include "record_text/text_encoding.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

// The kind must come first on the line, after blanks and an optional quote, and must be the whole
// word: a longer or shorter word fails. 70 leading blanks are too many.
TEST(LooksLikeKind, TrimsBlanksAndQuotesFoldsCaseAndLatinLetters)
{
    const std::string kind = Utf8ToCp866("ИНДС");
    const std::vector<std::pair<std::string, bool>> cases = {
        {"\"ИНДС\",1", true},
        {" \"ИНДС\",1", true},
        {"\"ИНДС\" ,1", true},
        {"\t\"индс\"", true},
        {"ИНДС\",1", true},
        {"ИНДС,1", true},
        {"\"ИHДC\",1", true},
        {"\"ИhДc\",1", true},
        {"\"Индс\"", true},
        {"\"ИНДСТ\",1", false},
        {"\"ИНД\",1", false},
        {"X\"ИНДС\",1", false},
        {"\"СТАЖ\",1", false},
        {"", false},
        {",\"ИНДС\"", false},
        {"\"И НДС\"", false},
        {std::string(70, ' ') + "\"ИНДС\"", false},
    };
    for (const auto& [line, looks] : cases)
        EXPECT_EQ(LooksLikeKind(Utf8ToCp866(line), kind), looks) << line;
}

// Blanks of other kinds before the kind, and its letters in another code page, are named.
TEST(LookAlikeKind, TellsTheSpelling)
{
    const std::string kind = Utf8ToCp866("ИНДС");
    // The full byte-order mark may come before either 866 or UTF-8 text, but a lone 0xEF is not
    // skipped. A kind cut off in the middle of a UTF-8 letter gives No.
    const std::vector<std::pair<std::string, KindLook>> cases = {
        {Utf8ToCp866("\"ИНДС\",1"), KindLook::Cp866},
        {"\xFF" + Utf8ToCp866("\"ИНДС\",1"), KindLook::Cp866},
        {std::string(1, '\0') + Utf8ToCp866("\"ИНДС\",1"), KindLook::Cp866},
        // What an editor or a terminal leaves before the kind: an escape, a SOH, a DEL, a
        // byte-order mark.
        {"\x1b" + Utf8ToCp866("\"ИНДС\",1"), KindLook::Cp866},
        {"\x01" + Utf8ToCp866("\"ИНДС\",1"), KindLook::Cp866},
        {"\x7f" + Utf8ToCp866("\"ИНДС\",1"), KindLook::Cp866},
        {"\xEF\xBB\xBF" + Utf8ToCp866("\"ИНДС\",1"), KindLook::Cp866},
        {"\xEF\xBB\xBF\"ИНДС\",1", KindLook::Utf8},
        {"\xEF" + Utf8ToCp866("\"ИНДС\",1"), KindLook::No},
        {Utf8ToCp1251("\"ИНДС\",1"), KindLook::Cp1251},
        {Utf8ToCp1251(" \"индс\""), KindLook::Cp1251},
        {"\"ИНДС\",1", KindLook::Utf8},
        {"\"Индс\"", KindLook::Utf8},
        {"\"ИHДC\",1", KindLook::Utf8},
        {"\"ИНДСТ\",1", KindLook::No},
        {"\"ИНД\xD0\",1", KindLook::No},
        {Utf8ToCp1251("\"СТАЖ\",1"), KindLook::No},
        {"\"СТАЖ\",1", KindLook::No},
    };
    for (const auto& [line, look] : cases)
        EXPECT_EQ(LookAlikeKind(line, kind), look) << line;
}

}  // namespace
}  // namespace tovrin
