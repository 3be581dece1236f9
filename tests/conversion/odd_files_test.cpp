#include "conversion/convert_file.h"
#include "conversion/view_copy.h"
#include "tests/support/convert_for_test.h"
#include "tests/support/fake_user.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin {
namespace {

using test::Cp866;
using test::FolderEntries;
using test::ReadAll;
using test::RecordFile;
using test::TempFolder;

const std::string k2000 = RecordFile(test::File2000({test::Record2000("1", "1"), "\"СТАЖ\""}));
const std::string k0400 = RecordFile(test::RealPack({"04.00", "ИН30", 0, 2002, 1}));

// Files in odd places: the program folder, the target folder and the source.
class OddFilesTest : public testing::Test {
protected:
    OddFilesTest()
    {
        job.ProgramDir = program.Path();
        user.inn = "7701234567";
    }

    void Recognise(const std::string& bytes)
    {
        ASSERT_TRUE(test::RecogniseForTest(job, data, bytes)) << job.FailureReason;
    }

    TempFolder program;
    TempFolder data;
    test::ConversionRun job;
    test::FakeUser user;
};

// A folder of the target's name: the copy of a 04.00 file is refused as the other rules
// refuse it, naming the folder, and nothing inside it is touched.
TEST_F(OddFilesTest, A0400CopyOntoAFolderOfTheTargetsNameIsRefused)
{
    for (const std::string& bytes : {k0400, k2000}) {
        Recognise(bytes);
        const std::string folder = job.TargetPath();
        const std::string inside = data.Write("out/pfr00.01/pfr00.01", "the user's own");
        EXPECT_FALSE(test::Convert(job, user));
        EXPECT_NE(job.FailureReason.find("\"" + folder + "\""), std::string::npos) << job.FailureReason;
        EXPECT_NE(job.FailureReason.find("папк"), std::string::npos) << job.FailureReason;
        EXPECT_EQ(ReadAll(inside), "the user's own");
        EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"pfr00.01"});
        std::filesystem::remove_all(data.Path() + "out");
    }
}

// A FIFO or a device never ends: in place of the source or of the program folder's
// temporary file it is refused with its kind at once, and the folder is free again after.
TEST_F(OddFilesTest, AFifoOrADeviceIsRefusedAndTheProgramFolderStaysFree)
{
    struct Case {
        std::string what;
        std::function<void()> place;
        std::string kind;
    };
    const std::vector<Case> cases = {
        {"FIFO as source",
         [&] {
             std::filesystem::remove(job.SourcePath);
             ASSERT_EQ(::mkfifo(job.SourcePath.c_str(), 0666), 0);
         },
         "не обычный файл: канал"},
        {"device as source", [&] { job.SourcePath = "/dev/zero"; }, "не обычный файл: устройство"},
        {"FIFO as the temporary file",
         [&] {
             std::filesystem::create_directories(program.Path() + "TMP");
             std::filesystem::remove(program.Path() + "TMP/tmp.txt");
             ASSERT_EQ(::mkfifo((program.Path() + "TMP/tmp.txt").c_str(), 0666), 0);
         },
         "не обычный файл: канал"},
    };
    for (const Case& c : cases) {
        Recognise(k2000);
        c.place();
        EXPECT_FALSE(test::Convert(job, user)) << c.what;
        EXPECT_NE(job.FailureReason.find(c.kind), std::string::npos) << c.what << ": " << job.FailureReason;
        EXPECT_EQ(user.waits, 0) << c.what;
        std::filesystem::remove(program.Path() + "TMP/tmp.txt");
        std::filesystem::remove(data.Path() + "pfr00.01");
        // The next conversion finds the program folder free.
        Recognise(k2000);
        EXPECT_TRUE(test::Convert(job, user)) << c.what << ": " << job.FailureReason;
        EXPECT_EQ(user.waits, 0) << c.what;
        std::filesystem::remove_all(data.Path() + "out");
    }
}

bool Root() { return ::geteuid() == 0; }

// Converting as root a user's file: the new file is still the user's, with the user's mode.
TEST_F(OddFilesTest, AReplacedTargetKeepsItsOwnerAndMode)
{
    for (const std::string& bytes : {k2000, k0400}) {
        Recognise(bytes);
        const std::string target = data.Write("out/pfr00.01", "old");
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
        const uid_t owner = Root() ? 65534 : ::geteuid();
        const gid_t group = Root() ? 65534 : ::getegid();
        ASSERT_EQ(::chown(target.c_str(), owner, group), 0);
        ASSERT_TRUE(test::Convert(job, user)) << job.FailureReason;
        struct stat st { };
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_NE(ReadAll(target), "old");
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(st.st_uid, owner);
        EXPECT_EQ(st.st_gid, group);
    }
}

// A scratch file with a second hard link is replaced: the other name keeps its bytes.
TEST_F(OddFilesTest, ATemporaryFileWithASecondHardLinkIsReplacedNotWrittenThrough)
{
    const std::string other = data.Write("keep.txt", "the user's own");
    std::filesystem::create_directories(program.Path() + "TMP");
    ASSERT_EQ(::link(other.c_str(), (program.Path() + "TMP/tmp.txt").c_str()), 0);
    Recognise(k2000);
    ASSERT_TRUE(test::Convert(job, user)) << job.FailureReason;
    EXPECT_EQ(ReadAll(other), "the user's own");
    EXPECT_NE(ReadAll(program.Path() + "TMP/tmp.txt"), "the user's own");
}

// The viewing copy is a safe write too: a link in its place is replaced, never followed.
TEST_F(OddFilesTest, TheViewingCopyNeverWritesThroughALink)
{
    const std::string victim = data.Write("victim.txt", "precious");
    const std::string copy = program.Path() + "convert.txt";
    std::filesystem::create_symlink(victim, copy);
    WriteViewCopy(data.Write("pfr00.01", k2000), copy);
    EXPECT_EQ(ReadAll(victim), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(copy));
    EXPECT_NE(ReadAll(copy).find("ЗГЛВ"), std::string::npos);
}

}  // namespace
}  // namespace tovrin
