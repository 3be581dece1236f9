#include "record_text/encoding_guess.h"
#include "record_text/text_encoding.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

TEST(GuessForeignEncoding, NamesUtf8And1251OnlyWhenSure)
{
    // The first two lines of a 2000 pack.
    const std::string head = "\"ЗГЛВ\",\"02.50\"\r\n\"РБТД\",\"РБТД\",\"060-055-023456\",\"ООО РОМАШКА\"";
    const std::vector<std::pair<std::string, ForeignEncoding>> cases = {
        {Utf8ToCp866(head), ForeignEncoding::None},
        {head, ForeignEncoding::Utf8},
        {Utf8ToCp1251(head), ForeignEncoding::Cp1251},
        {Utf8ToCp1251("абвгд ежзик"), ForeignEncoding::None},  // small letters are letters in 866 too
        {"plain ASCII, no letters to judge by", ForeignEncoding::None},
        {"ЗГЛ", ForeignEncoding::None},                                     // too few letters
        {"\xD0\x97\xD0\x93\xD0\x9B\xD0\x92\xFF", ForeignEncoding::None},    // not valid UTF-8, box drawing in 866
        {Utf8ToCp866("ЗГЛВ") + "\xC9\xCD\xCD\xBB", ForeignEncoding::None},  // letters and a little box drawing
    };
    for (const auto& [text, guess] : cases)
        EXPECT_EQ(GuessForeignEncoding(text), guess) << text;
}

}  // namespace
}  // namespace tovrin
