#include "files/folder_creation.h"
#include "files/io_error.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace tovrin {
namespace {

using test::TempFolder;

bool IsFolder(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The system where every new folder is refused.
class NoNewFolders : public SystemCalls {
public:
    int Mkdir(const char*, mode_t) const override
    {
        errno = EDQUOT;
        return -1;
    }
};

// Missing folders are made from the top down; one that stands is left; a file in the way or a
// refused folder fails with the name of the folder that could not be made.
TEST(CreateFolders, MakesWhatIsMissingAndNamesWhatItCannotMake)
{
    TempFolder folder;
    for (const std::string relative : {"a", "b/c/d", "b/c/e/", "b//f", "b/c"}) {
        CreateFolders(folder.Path() + relative, "создание папки");
        EXPECT_TRUE(IsFolder(folder.Path() + relative)) << relative;
    }
    folder.Write("file", "");
    const NoNewFolders refusing;
    const struct {
        std::string relative;
        const SystemCalls& sys;
        int code;
        std::string named;
    } failures[] = {{"file/x", RealSystemCalls(), ENOTDIR, "file"},
                    {"file", RealSystemCalls(), ENOTDIR, "file"},
                    {"g/h", refusing, EDQUOT, "g"},
                    {"b/c/i", refusing, EDQUOT, "b/c/i"}};
    for (const auto& c : failures) {
        try {
            CreateFolders(folder.Path() + c.relative, "создание папки", c.sys);
            ADD_FAILURE() << c.relative << ": no error";
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), c.code) << c.relative;
            EXPECT_EQ(error.path(), folder.Path() + c.named) << c.relative;
            EXPECT_NE(std::string(error.what()).find("создание папки"), std::string::npos) << error.what();
        }
    }
    EXPECT_FALSE(IsFolder(folder.Path() + "g"));
}

}  // namespace
}  // namespace tovrin
