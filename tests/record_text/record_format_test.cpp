/*
 * Checks record_format's fixed header text and its two tests on text in the file's code page. One
 * test asks whether a line is a record of a given kind. The other asks which accepted pack kind a
 * quoted field names.
 */
#include "record_text/record_format.h"
#include "record_text/text_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace tovrin {
namespace {

TEST(RecordFormat, NewHeaderIsTheHeadKindTargetVersionAndWriter)
{
    EXPECT_EQ(record_format::NewHeader(), "\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\"");
}

// The kind is read at characters 2 to 5, so "ИНДС,1" fails because those characters are "НДС,". A
// leading comma makes field 1 empty, which also fails.
TEST(RecordFormat, RecordKindStandsAtCharacters2To5AfterANonEmptyField1)
{
    struct Case {
        std::string line;  // UTF-8, tested in code page 866
        bool individual;
    };
    const std::vector<Case> cases = {
        {"\"ИНДС\",1", true}, {"XИНДС", true},   {"\"ИНДС", true},      {",ИНДС,1", false},
        {"\"ИНД", false},     {"ИНДС,1", false}, {"\"СТАЖ\",1", false}, {"", false},
    };
    const std::string kind = Utf8ToCp866(record_format::kIndividualKind);
    for (const Case& c : cases)
        EXPECT_EQ(record_format::IsRecordOfKind(Utf8ToCp866(c.line), kind), c.individual) << c.line;
}

TEST(RecordFormat, PackKindIsOneOfTheAcceptedInCodePage866Or1251Capitals)
{
    struct Case {
        std::string field;  // as the file holds it
        std::optional<std::string_view> kind;
    };
    // The field must be exactly the quoted kind; a leading blank or missing quotes refuse it. The
    // result is compared as UTF-8, whichever code page the field used.
    const std::vector<Case> cases = {
        {Utf8ToCp866("\"ИНДС\""), "ИНДС"},      {Utf8ToCp866("\"СВОД\""), "СВОД"},
        {Utf8ToCp866("\"ИН42\""), "ИН42"},      {Utf8ToCp1251("\"ИН20\""), "ИН20"},
        {Utf8ToCp866("\"ТИП\""), std::nullopt}, {Utf8ToCp866(" \"ИНДС\""), std::nullopt},
        {Utf8ToCp866("ИНДС"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(record_format::AcceptedPackKind(c.field), c.kind) << Cp866ToUtf8(c.field);
}

}  // namespace
}  // namespace tovrin
