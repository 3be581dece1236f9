#include "files/io_error.h"

#include <gtest/gtest.h>

#include <cerrno>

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

// Every code the system can give is said in Russian: those without words of their own by
// their number, never by the system's English text ("File exists").
TEST(IoError, EveryCodeIsSaidInRussian)
{
    for (int code = 1; code <= 140; ++code) {
        const std::string text = SystemErrorText(code);
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_FALSE(HasLatinLetter(text)) << code << ": " << text;
    }
    for (const int code : {EEXIST, EXDEV, EMLINK, EBADF, EINVAL, ELOOP, ENOTEMPTY, EBUSY, ENOTCONN})
        EXPECT_EQ(SystemErrorText(code).find("код"), std::string::npos) << code << " has words of its own";
    EXPECT_EQ(SystemErrorText(4000), "системная ошибка с кодом 4000");
    const IoError exists(EEXIST, "/a", "создание файла");
    EXPECT_EQ(std::string(exists.what()),
              "Ошибка ввода-вывода " + std::to_string(EEXIST)
                  + " (файл с таким именем уже существует): создание файла \"/a\"");
}

}  // namespace
}  // namespace tovrin
