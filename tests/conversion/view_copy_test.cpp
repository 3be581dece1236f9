#include "conversion/io_error.h"
#include "tests/support/temp_folder.h"
#include "conversion/text_encoding.h"
#include "conversion/view_copy.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

using test::Cp866;
using test::ReadAll;
using test::TempFolder;

TEST(ViewCopy, TranslatesEveryLineAndEndsEachWithCrLf)
{
    TempFolder folder;
    const std::string data = folder.Write("pfr00.01", Cp866("\"ИНДС\",1\r\nёЁ\rlf\nonly\r\n") + std::string("\0\xFF", 2) + "\x1Atail");
    const std::string copy = folder.Write("convert.txt", "an older, longer copy that must go");
    WriteViewCopy(data, copy);
    EXPECT_EQ(ReadAll(copy), Utf8ToCp1251("\"ИНДС\",1\r\nёЁ\r\nlf\nonly\r\n") + " \xA9\r\n");
    EXPECT_THROW(WriteViewCopy(folder.Path() + "missing", copy), IoError);
}

}  // namespace
}  // namespace tovrin
