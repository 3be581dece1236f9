#include "files/io_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace tovrin {
namespace {

bool HasLatinLetter(const std::string& text)
{
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return true;
    }
    return false;
}

// The errors a user meets when a file cannot be read or written are explained in Russian,
// with the code, what was being done and the file; the system's English text never shows.
TEST(IoError, TheReasonsAUserCanMeetAreInRussian)
{
    for (const int code : {ENOENT, EACCES, EPERM, ENOSPC, EROFS, EISDIR, EFBIG, EIO, ENOTDIR, EDQUOT, ENAMETOOLONG}) {
        const IoError error(code, "/дом/отчёт", "открытие файла");
        const std::string text = error.what();
        EXPECT_FALSE(HasLatinLetter(text)) << text;
        EXPECT_NE(text.find(std::to_string(code)), std::string::npos) << text;
        EXPECT_NE(text.find("открытие файла \"/дом/отчёт\""), std::string::npos) << text;
        EXPECT_EQ(error.code(), code);
    }
}

TEST(IoError, OtherCodesKeepTheSystemsText)
{
    const IoError error(EXDEV, "/a", "перенос");
    EXPECT_NE(std::string(error.what()).find(std::strerror(EXDEV)), std::string::npos) << error.what();
}

}  // namespace
}  // namespace tovrin
