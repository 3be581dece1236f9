#include "files/output_file.h"
#include "files/scratch_sibling.h"
#include "files/system_calls.h"
#include "tests/files/attribute_probe.h"
#include "tests/files/faulty_system_calls.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace tovrin {
namespace {

using test::FaultySystemCalls;
using test::FolderEntries;
using test::ReadAll;
using test::TempFolder;

constexpr char kScratch[] = ".copy.txt.tovrin-scratch";

// One view's copy, written as the viewing copy is.
void WriteCopy(const std::string& path, const std::string& text, const SystemCalls& sys = RealSystemCalls())
{
    OutputFile file(path, true, sys, Existing::Replace, {.durable = false, .reuseScratch = true});
    file.Write(text.data(), text.size());
    file.Commit();
}

ino_t InodeOf(const std::string& path)
{
    struct stat st { };
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_ino;
}

// Empty where the test folder's file system swaps two names in one step and tells whether a
// file is open elsewhere; otherwise why a test that needs both is skipped.
std::string WhyScratchIsNotReused()
{
    const TempFolder folder;
    const std::string a = folder.Write("a", "a");
    const std::string b = folder.Write("b", "b");
    if (RealSystemCalls().RenameExchange(a.c_str(), b.c_str()) != 0)
        return std::string("the test folder's file system cannot swap names: ") + std::strerror(errno);
    const int fd = ::open(a.c_str(), O_WRONLY | O_CLOEXEC);
    const int rc = RealSystemCalls().CheckNoOtherOpen(fd);
    const int error = errno;
    ::close(fd);
    if (rc != 0)
        return std::string("the test folder's file system keeps no leases: ") + std::strerror(error);
    return "";
}

// Each copy is written over the one before last, which swaps names with the copy: no new
// file after the second, and no bytes of a longer one left after a shorter one.
TEST(ScratchSibling, EachCopyIsWrittenOverTheOneBeforeLast)
{
    const std::string why = WhyScratchIsNotReused();
    if (!why.empty())
        GTEST_SKIP() << why;
    TempFolder folder;
    const std::string copy = folder.Path() + "copy.txt";
    const std::vector<std::string> texts = {std::string(300000, 'a'), std::string(1000, 'b'), std::string(200000, 'c'),
                                            std::string(10, 'd')};
    std::vector<ino_t> files;
    for (const std::string& text : texts) {
        WriteCopy(copy, text);
        EXPECT_TRUE(ReadAll(copy) == text) << text.size() << " bytes";
        files.push_back(InodeOf(copy));
    }
    EXPECT_EQ(files[2], files[0]);
    EXPECT_EQ(files[3], files[1]);
    EXPECT_EQ(ReadAll(folder.Path() + kScratch), texts[2]);
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{kScratch, "copy.txt"}));
}

// The copy carries the extended attributes of the copy it replaces, and none that only the
// scratch file, an older copy, still had.
TEST(ScratchSibling, TheCopyCarriesTheAttributesOfTheCopyItReplaces)
{
    std::string why = WhyScratchIsNotReused();
    TempFolder folder;
    if (why.empty())
        test::Keeps(folder, "user.probe", "", why);
    if (!why.empty())
        GTEST_SKIP() << why;
    const std::string copy = folder.Path() + "copy.txt";
    const std::string scratch = folder.Path() + kScratch;
    WriteCopy(copy, "first");
    WriteCopy(copy, "second");
    ASSERT_EQ(::lsetxattr(scratch.c_str(), "user.old", "1", 1, 0), 0);
    ASSERT_EQ(::lsetxattr(copy.c_str(), "user.kept", "2", 1, 0), 0);
    WriteCopy(copy, "third");
    char value[8] = {};
    EXPECT_EQ(::lgetxattr(copy.c_str(), "user.kept", value, sizeof value), 1);
    EXPECT_EQ(value[0], '2');
    EXPECT_LT(::lgetxattr(copy.c_str(), "user.old", value, sizeof value), 0);
}

// A file system (or kernel) that cannot swap names: the scratch file is renamed over the copy.
TEST(ScratchSibling, WhereNamesCannotBeSwappedTheScratchReplacesTheCopy)
{
    for (const int error : {EINVAL, ENOSYS, EXDEV}) {
        TempFolder folder;
        const std::string copy = folder.Path() + "copy.txt";
        FaultySystemCalls sys;
        sys.exchangeError = error;
        for (const std::string& text : {std::string(5000, 'a'), std::string(20, 'b'), std::string(3000, 'c')}) {
            WriteCopy(copy, text, sys);
            EXPECT_EQ(ReadAll(copy), text) << std::strerror(error);
        }
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"copy.txt"}) << std::strerror(error);
    }
}

// A viewer that still holds an older copy open sees it as it was.
TEST(ScratchSibling, ACopyStillOpenIsNotWrittenOver)
{
    TempFolder folder;
    const std::string copy = folder.Path() + "copy.txt";
    const std::string first(100000, 'a');
    WriteCopy(copy, first);
    const int viewer = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(viewer, 0);
    for (const char c : {'b', 'c', 'd', 'e'}) {
        WriteCopy(copy, std::string(2000, c));
        EXPECT_EQ(ReadAll(copy), std::string(2000, c));
    }
    std::string seen(first.size() + 1, '\0');
    EXPECT_EQ(::pread(viewer, seen.data(), seen.size(), 0), static_cast<ssize_t>(first.size()));
    seen.resize(first.size());
    EXPECT_TRUE(seen == first);
    ::close(viewer);
}

// The real system, but the first look at the scratch name finds nothing there: what the
// open and the checks on the open file see alone, as when the file is put there meanwhile.
class LateScratch : public SystemCalls {
public:
    explicit LateScratch(std::string scratch) : scratch_(std::move(scratch)) { }

    int Lstat(const char* path, struct stat* st) const override
    {
        if (!looked_ && scratch_ == path) {
            looked_ = true;
            errno = ENOENT;
            return -1;
        }
        return SystemCalls::Lstat(path, st);
    }

private:
    std::string scratch_;
    mutable bool looked_ = false;
};

struct OddCase {
    std::string name;
    std::function<void(const std::string& scratch, const std::string& victim)> make;
    bool needsRoot = false;
};

void PrintTo(const OddCase& c, std::ostream* os) { *os << c.name; }

class OddScratchTest : public testing::TestWithParam<OddCase> { };

// Whatever stands at the scratch name that the program did not make its own is neither
// written through nor removed, and the copy is made all the same.
TEST_P(OddScratchTest, IsLeftAsItIsAndTheCopyIsStillMade)
{
    const OddCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    for (const bool late : {false, true}) {
        TempFolder folder;
        const std::string copy = folder.Write("copy.txt", "the old copy");
        const std::string victim = folder.Write("victim", "the user's own");
        const std::string scratch = folder.Path() + kScratch;
        c.make(scratch, victim);
        struct stat before { };
        ASSERT_EQ(::lstat(scratch.c_str(), &before), 0);
        const std::vector<std::string> entries = FolderEntries(folder.Path());
        for (const std::string& text : {std::string(7000, 'a'), std::string(30, 'b')}) {
            const LateScratch lateSys(scratch);
            WriteCopy(copy, text, late ? static_cast<const SystemCalls&>(lateSys) : RealSystemCalls());
            EXPECT_EQ(ReadAll(copy), text) << (late ? "late" : "");
        }
        struct stat after { };
        ASSERT_EQ(::lstat(scratch.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(ReadAll(victim), "the user's own");
        EXPECT_EQ(FolderEntries(folder.Path()), entries);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OddScratchTest,
    testing::Values(
        OddCase{"SymbolicLink",
                [](const std::string& s, const std::string& v) { std::filesystem::create_symlink(v, s); }},
        OddCase{"DanglingLink",
                [](const std::string& s, const std::string& v) { std::filesystem::create_symlink(v + "-none", s); }},
        OddCase{"HardLink",
                [](const std::string& s, const std::string& v) { ASSERT_EQ(::link(v.c_str(), s.c_str()), 0); }},
        OddCase{"Fifo", [](const std::string& s, const std::string&) { ASSERT_EQ(::mkfifo(s.c_str(), 0666), 0); }},
        OddCase{"Folder", [](const std::string& s, const std::string&) { ASSERT_EQ(::mkdir(s.c_str(), 0777), 0); }},
        OddCase{"OtherUsersFile",
                [](const std::string& s, const std::string&) {
                    std::ofstream(s) << "another user's";
                    ASSERT_EQ(::chown(s.c_str(), 65534, 65534), 0);
                },
                true}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tovrin
