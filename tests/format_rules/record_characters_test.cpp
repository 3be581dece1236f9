/*
 * Checks the byte rule that record text must pass, using InvalidByte on single bytes and
 * FirstInvalid on the position it reports. It also checks NameNotInCapitals on names. Text is
 * converted from UTF-8 to CP866 first, so each letter is one byte.
 */
#include "format_rules/record_characters.h"
#include "record_text/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin {
namespace {

TEST(RecordCharacters, ControlBytes127AndBoxDrawingAreInvalid)
{
    // Each pair is a byte and whether it is invalid. The cases sit on each side of every boundary:
    // 31/32, 126/127/128, 175/176 and 223/224.
    const std::vector<std::pair<int, bool>> cases = {{0, true},   {9, true},    {31, true},   {32, false}, {126, false},
                                                     {127, true}, {128, false}, {175, false}, {176, true}, {200, true},
                                                     {223, true}, {224, false}, {240, false}, {255, false}};
    for (const auto& [byte, invalid] : cases)
        EXPECT_EQ(record_characters::InvalidByte(static_cast<unsigned char>(byte)), invalid) << byte;
    // The tab sits at index 3, after the opening quote and the two letters.
    EXPECT_EQ(record_characters::FirstInvalid(Utf8ToCp866("\"АБ\tВ\"")), 3U);
    EXPECT_EQ(record_characters::FirstInvalid(Utf8ToCp866("\"ИВАНОВ\"")), std::string::npos);
}

TEST(RecordCharacters, NamesAreCyrillicCapitalsWithBlankHyphenApostropheAndPoint)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"ИВАНОВ", false}, {"Д'АРК-ЁЛКИН А.", false}, {"IVANOV", true}, {"Иванов", true}, {"ПЁТР", false},
        {"пётр", true},    {"ИВАНОВ J", true}};
    for (const auto& [name, doubtful] : cases)
        EXPECT_EQ(record_characters::NameNotInCapitals(Utf8ToCp866(name)), doubtful) << name;
}

}  // namespace
}  // namespace tovrin
