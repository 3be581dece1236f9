#include "files/io_error.h"
#include "files/output_file.h"
#include "files/temporary_file_lock.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin {
namespace {

using test::FolderEntries;
using test::ReadAll;
using test::TempFolder;

// The ways a file is written: the program folder's lock and scratch file, and a safe target
// that may be replaced.
const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> kWriters = {
    {"program folder lock", [](const std::string& p) { TemporaryFileLock lock(p); }},
    {"scratch file",
     [](const std::string& p) {
         OutputFile file(p, false);
         file.Write("pension data", 12);
         file.Commit();
     }},
    {"safe target",
     [](const std::string& p) {
         OutputFile file(p, true);
         file.Write("pension data", 12);
         file.Commit();
     }},
};

void ExpectRefused(const std::string& use, const std::function<void(const std::string&)>& write,
                   const std::string& path, const std::string& reason)
{
    try {
        write(path);
        ADD_FAILURE() << use << ": written into " << path;
    } catch (const IoError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find(path), std::string::npos) << use << ": " << what;
        EXPECT_NE(what.find(reason), std::string::npos) << use << ": " << what;
    }
}

// A folder like /tmp: anyone writes into it, only owners delete. The program folder's TMP
// may lead there (TMP -> /tmp, or a program folder of /). A file found in it may be another
// user's, left for the program to fill with pension data: never written into.
TEST(SharedFolder, AFileFoundThereIsNeverWrittenInto)
{
    for (const auto& [use, write] : kWriters) {
        TempFolder program;
        const std::string shared = program.Path() + "shared";
        std::filesystem::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        std::filesystem::create_directory_symlink(shared, program.Path() + "TMP");
        const std::string path = program.Path() + "TMP/tmp.txt";
        program.Write("shared/tmp.txt", "another user's");
        ExpectRefused(use, write, path, "в общей папке " + program.Path() + "TMP");
        EXPECT_EQ(ReadAll(path), "another user's") << use;
        EXPECT_EQ(FolderEntries(shared), std::vector<std::string>{"tmp.txt"}) << use;
    }
}

// The program folder's lock comes first in a conversion: in a shared folder it creates
// nothing, since the data written there next would lie open to every user. A new target
// there is the user's choice and is written.
TEST(SharedFolder, NoScratchFileIsCreatedThereButANewTargetIs)
{
    TempFolder folder;
    const std::string shared = folder.Path() + "shared";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ExpectRefused("program folder lock", kWriters[0].second, shared + "/tmp.txt", "в общей папке " + shared);
    EXPECT_TRUE(FolderEntries(shared).empty());
    kWriters[2].second(shared + "/a00.01");
    EXPECT_EQ(ReadAll(shared + "/a00.01"), "pension data");
}

// The scratch folder cannot be chosen, so the refusal says what can be done, naming the
// folder: close it to others, or put a folder of one's own in place of a link to a shared one.
TEST(SharedFolder, TheRefusedScratchFolderGetsAdviceThatCanBeFollowed)
{
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link);
        TempFolder program;
        const std::string shared = program.Path() + "shared";
        std::filesystem::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        const std::string tmp = link ? program.Path() + "TMP" : shared;
        if (link)
            std::filesystem::create_directory_symlink(shared, tmp);
        const std::string advice = link ? "rm '" + tmp + "' && mkdir -m 700 '" + tmp + "'" : "chmod 700 '" + tmp + "'";
        ExpectRefused("program folder lock", kWriters[0].second, tmp + "/tmp.txt", advice);
        ExpectRefused("program folder lock", kWriters[0].second, tmp + "/tmp.txt", "администратор");
        EXPECT_TRUE(FolderEntries(shared).empty());
    }
}

// What the scratch file holds would be the other user's to read.
TEST(ForeignFile, AScratchFileOfAnotherUserIsNeverWrittenInto)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    for (const auto& [use, write] : std::vector(kWriters.begin(), kWriters.begin() + 2)) {
        TempFolder program;
        const std::string path = program.Write("TMP/tmp.txt", "another user's");
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        ExpectRefused(use, write, path, "принадлежит другому пользователю (uid 65534)");
        EXPECT_EQ(ReadAll(path), "another user's") << use;
    }
}

}  // namespace
}  // namespace tovrin
