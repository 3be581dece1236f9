#include "conversion/view_copy.h"
#include "files/io_error.h"
#include "record_text/text_encoding.h"
#include "tests/files/faulty_system_calls.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tovrin {
namespace {

using test::Cp866;
using test::ReadAll;
using test::TempFolder;

// The copy is for the desktop's viewer: UTF-8, with the file's own line ends, up to the end
// of input.
TEST(ViewCopy, TranslatesTheTextToUtf8AndKeepsLineEnds)
{
    TempFolder folder;
    const std::string data =
        folder.Write("pfr00.01", Cp866("\"ИНДС\",1\r\nёЁ\rlf\nonly\r\n") + std::string("\0\xFF\xB3", 3) + "\x1Atail");
    const std::string copy = folder.Write("convert.txt", "an older, longer copy that must go");
    WriteViewCopy(data, copy);
    EXPECT_EQ(ReadAll(copy), "\"ИНДС\",1\r\nёЁ\rlf\nonly\r\n ©і");  // 0xB3 stays 0xB3 in DosToWin, і in 1251
    EXPECT_THROW(WriteViewCopy(folder.Path() + "missing", copy), IoError);
}

// Every byte as Cp866ToUtf8 shows it, also across the copy's blocks.
TEST(ViewCopy, EveryByteAsTheCoreShowsIt)
{
    TempFolder folder;
    std::string all;
    for (int b = 0; b < 256; ++b) {
        if (b != 26)
            all += static_cast<char>(b);
    }
    std::string bytes;
    while (bytes.size() < 600 * 1024)
        bytes += all;
    const std::string copy = folder.Path() + "convert.txt";
    WriteViewCopy(folder.Write("data", bytes), copy);
    EXPECT_TRUE(ReadAll(copy) == Cp866ToUtf8(bytes));
}

// Each view writes the copy over the one before last: a longer file then shorter ones leave
// no tail behind, also where the file system cannot swap the copy with its scratch file.
TEST(ViewCopy, SuccessiveViewsOfFilesOfDifferentSizes)
{
    const auto lines = [](int count, const std::string& text) {
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes += Cp866("\"ИНДС\"," + text + std::to_string(i) + "\r\n");
        return bytes;
    };
    for (const int exchangeError : {0, EINVAL}) {
        TempFolder folder;
        test::FaultySystemCalls sys;
        sys.exchangeError = exchangeError;
        const std::string copy = folder.Path() + "convert.txt";
        for (const std::string& data : {lines(20000, "длинный"), lines(300, "короткий"), lines(5000, "средний")}) {
            WriteViewCopy(folder.Write("pfr00.01", data), copy, sys);
            EXPECT_TRUE(ReadAll(copy) == Cp866ToUtf8(data))
                << data.size() << " bytes, exchange error " << exchangeError;
        }
    }
}

}  // namespace
}  // namespace tovrin
