#include "format_rules/record_characters.h"
#include "record_check/byte_words.h"

#include <gtest/gtest.h>

#include <string>

namespace tovrin::byte_words_test {

// Eight bytes at a time tell the same invalid characters as the rule byte by byte: every
// byte value at every place of a word, among sound neighbours, and lines of every length.
TEST(ByteWords, AWordHoldsAnInvalidCharacterExactlyWhenOneOfItsBytesIsOne)
{
    for (int value = 0; value < 256; ++value) {
        const bool invalid = record_characters::InvalidByte(static_cast<unsigned char>(value));
        for (std::size_t length = 1; length <= 20; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string line(length, 'A');
                line[at] = static_cast<char>(value);
                EXPECT_EQ(record_check::byte_words::AnyInvalid(line.data(), line.data() + line.size()), invalid)
                    << value << " at " << at << " of " << length;
            }
        }
    }
}

}  // namespace tovrin::byte_words_test
