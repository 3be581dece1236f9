#include "record_text/look_alike_kind.h"
#include "record_text/text_encoding.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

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

}  // namespace
}  // namespace tovrin
