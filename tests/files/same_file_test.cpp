#include "files/same_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace tovrin {
namespace {

// Names of one folder: a file, a hard link and a symbolic link to it, another file with the
// same bytes, and a name that leads nowhere.
class SameFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        file_ = folder_.Write("a.txt", "x");
        other_ = folder_.Write("b.txt", "x");
        ASSERT_EQ(::link(file_.c_str(), hardLink_.c_str()), 0);
        ASSERT_EQ(::symlink(file_.c_str(), symbolicLink_.c_str()), 0);
    }

    static struct stat Stat(const std::string& path)
    {
        struct stat st { };
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st;
    }

    test::TempFolder folder_;
    std::string file_;
    std::string other_;
    std::string hardLink_ = folder_.Path() + "hard";
    std::string symbolicLink_ = folder_.Path() + "soft";
    std::string missing_ = folder_.Path() + "missing";
};

TEST_F(SameFileTest, EveryNameOfOneFileIsThatFileAndNoOther)
{
    for (const std::string& name : {file_, hardLink_, symbolicLink_}) {
        EXPECT_TRUE(SameFile(Stat(file_), Stat(name))) << name;
        EXPECT_TRUE(SameExistingFile(file_, name)) << name;
    }
    EXPECT_FALSE(SameFile(Stat(file_), Stat(other_)));
    EXPECT_FALSE(SameExistingFile(file_, other_));
    EXPECT_FALSE(SameExistingFile(file_, missing_));
    EXPECT_FALSE(SameExistingFile(missing_, missing_));
}

}  // namespace
}  // namespace tovrin
