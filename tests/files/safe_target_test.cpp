#include "files/file_copy.h"
#include "files/io_error.h"
#include "files/line_reader.h"
#include "files/line_writer.h"
#include "files/output_file.h"
#include "files/stale_temporaries.h"
#include "files/system_calls.h"
#include "files/target_exists_error.h"
#include "files/temporary_file_lock.h"
#include "tests/files/attribute_probe.h"
#include "tests/files/faulty_system_calls.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tovrin {
namespace {

using test::FaultySystemCalls;
using test::FolderEntries;
using test::ReadAll;
using test::TempFolder;

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void WriteSafely(const std::string& path, const std::string& text, const SystemCalls& sys = RealSystemCalls(),
                 Existing existing = Existing::Replace)
{
    OutputFile file(path, true, sys, existing);
    file.Write(text.data(), text.size());
    file.Commit();
}

// What a killed writer leaves behind: a temporary of one of the target's names, with or
// without the mark.
std::string LeaveTemporary(const TempFolder& folder, const std::string& target, unsigned number, bool marked)
{
    const std::string path = TemporaryNameFor(folder.Path().substr(0, folder.Path().size() - 1), target, number);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    EXPECT_GE(fd, 0) << path;
    if (marked)
        MarkAsTemporary(fd, RealSystemCalls());
    ::close(fd);
    return path;
}

struct StaleCase {
    std::string name;
    std::function<std::string(const TempFolder&)> make;  // returns the file's name in the folder
    bool noMarks;                                        // the file system keeps no marks
    bool removed;
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

class StaleTemporaryTest : public testing::TestWithParam<StaleCase> { };

// Only what the program can tell is its own goes: the exact name of a temporary of the file
// being written, marked as ours where the file system keeps marks, and not locked.
TEST_P(StaleTemporaryTest, OnlyOurOwnLeftoversOfThisTargetGo)
{
    const StaleCase& c = GetParam();
    if (c.removed) {
        const std::string why = test::WhyLeftoversCannotBeMarked();
        if (!why.empty())
            GTEST_SKIP() << why;
    }
    for (const bool unnamed : {true, false}) {
        TempFolder folder;
        const std::string name = c.make(folder);
        FaultySystemCalls sys;
        sys.noMarks = c.noMarks;
        sys.tmpfileError = unnamed ? 0 : EOPNOTSUPP;
        WriteSafely(folder.Path() + "target.txt", "new\r\n", sys);
        std::vector<std::string> expected{"target.txt"};
        if (!c.removed)
            expected.insert(expected.begin(), name);
        EXPECT_EQ(FolderEntries(folder.Path()), expected) << (unnamed ? "unnamed" : "named");
    }
}

std::string UserFile(const TempFolder& folder, const std::string& name)
{
    folder.Write(name, "the user's own");
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, StaleTemporaryTest,
    testing::Values(
        StaleCase{"UsersFileOfAnotherName", [](const TempFolder& f) { return UserFile(f, ".notes.txt.tovrin-2024"); },
                  false, false},
        StaleCase{"UsersFileLikeOursWithoutMarks", [](const TempFolder& f) { return UserFile(f, ".x.tovrin-007"); },
                  true, false},
        StaleCase{"UsersFileOfTheTargetsNameNotOneOfOurs",
                  [](const TempFolder& f) { return UserFile(f, ".target.txt.tovrin-2024"); }, true, false},
        StaleCase{"OurExactNameButUnmarked",
                  [](const TempFolder& f) { return NameOf(LeaveTemporary(f, "target.txt", 3, false)); }, false, false},
        StaleCase{"OurExactNameAndMarked",
                  [](const TempFolder& f) { return NameOf(LeaveTemporary(f, "target.txt", 3, true)); }, false, true},
        // Without marks nothing is provably ours: the user's own file may bear our exact name.
        StaleCase{"OurExactNameWhereNoMarksAreKept",
                  [](const TempFolder& f) { return NameOf(LeaveTemporary(f, "target.txt", 0, false)); }, true, false},
        StaleCase{"UsersFileOfOurExactNameWhereNoMarksAreKept",
                  [](const TempFolder& f) { return UserFile(f, ".target.txt.tovrin-3"); }, true, false},
        StaleCase{"MarkedButOfAnotherTarget",
                  [](const TempFolder& f) { return NameOf(LeaveTemporary(f, "other.dat", 1, true)); }, false, false},
        StaleCase{"MarkedButNotOneOfOurNumbers",
                  [](const TempFolder& f) { return NameOf(LeaveTemporary(f, "target.txt", 2024, true)); }, false,
                  false}),
    [](const auto& testCase) { return testCase.param.name; });

// A leftover whose writer still runs stays.
TEST(StaleTemporaries, ALockedOneStays)
{
    TempFolder folder;
    const std::string busy = LeaveTemporary(folder, "target.txt", 1, true);
    const int fd = ::open(busy.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    FaultySystemCalls sys;
    sys.tmpfileError = EOPNOTSUPP;
    WriteSafely(folder.Path() + "target.txt", "new", sys);
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{NameOf(busy), "target.txt"}));
    ::close(fd);
}

// The temporary's name must fit wherever the target's does, up to the longest name allowed.
TEST(SafeTargets, NamesUpToTheLongestAllowedAreWritten)
{
    const std::string why = test::WhyLeftoversCannotBeMarked();
    if (!why.empty())
        GTEST_SKIP() << why;
    for (const std::size_t length : {std::size_t{200}, std::size_t{237}, std::size_t{250}, std::size_t{NAME_MAX}}) {
        for (const int tmpfileError : {0, EOPNOTSUPP}) {
            TempFolder folder;
            const std::string target = folder.Path() + std::string(length, 'a');
            FaultySystemCalls sys;
            sys.tmpfileError = tmpfileError;
            WriteSafely(target, "new", sys);
            EXPECT_EQ(ReadAll(target), "new") << length;
            // A temporary left by a killed writer of that target is found again.
            LeaveTemporary(folder, std::string(length, 'a'), 5, true);
            WriteSafely(target, "newer", sys);
            EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{std::string(length, 'a')}) << length;
        }
    }
}

bool Root() { return ::geteuid() == 0; }

// A replaced file keeps its owner, group and mode: converting as root a user's 0600 file
// must not hand it to root.
TEST(SafeTargets, AReplacedFileKeepsItsOwnerAndMode)
{
    for (const int tmpfileError : {0, EOPNOTSUPP}) {
        for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
            TempFolder folder;
            const std::string target = folder.Write("target.txt", "old");
            ASSERT_EQ(::chmod(target.c_str(), mode), 0);
            const uid_t owner = Root() ? 65534 : ::geteuid();
            const gid_t group = Root() ? 65534 : ::getegid();
            ASSERT_EQ(::chown(target.c_str(), owner, group), 0);
            FaultySystemCalls sys;
            sys.tmpfileError = tmpfileError;
            WriteSafely(target, "new", sys);
            struct stat st { };
            ASSERT_EQ(::stat(target.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, mode);
            EXPECT_EQ(st.st_uid, owner);
            EXPECT_EQ(st.st_gid, group);
            EXPECT_EQ(ReadAll(target), "new");
        }
    }
}

struct LinkCase {
    std::string name;
    bool dangling;      // the link points nowhere
    Existing existing;  // what the writer was asked to do with an existing target
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkAtTargetTest : public testing::TestWithParam<LinkCase> { };

// A symbolic link at the target is an existing target, dangling or not: it is replaced by
// the new file when overwriting was asked for, kept otherwise, and never written through.
TEST_P(LinkAtTargetTest, IsNeverWrittenThrough)
{
    const LinkCase& c = GetParam();
    TempFolder folder;
    const std::string pointedAt = folder.Path() + "elsewhere.txt";
    if (!c.dangling)
        folder.Write("elsewhere.txt", "the user's own");
    const std::string target = folder.Path() + "target.pdf";
    std::filesystem::create_symlink(pointedAt, target);
    try {
        WriteSafely(target, "new", RealSystemCalls(), c.existing);
        EXPECT_EQ(c.existing, Existing::Replace) << "written over an existing link";
        EXPECT_FALSE(std::filesystem::is_symlink(target));
        EXPECT_EQ(ReadAll(target), "new");
    } catch (const IoError& error) {
        EXPECT_EQ(c.existing, Existing::Keep) << error.what();
        EXPECT_EQ(error.code(), EEXIST);
        EXPECT_TRUE(std::filesystem::is_symlink(target));
    }
    EXPECT_EQ(std::filesystem::exists(pointedAt), !c.dangling);
    if (!c.dangling) {
        EXPECT_EQ(ReadAll(pointedAt), "the user's own");
    }
}

INSTANTIATE_TEST_SUITE_P(Links, LinkAtTargetTest,
                         testing::Values(LinkCase{"ToAFileReplaced", false, Existing::Replace},
                                         LinkCase{"ToAFileKept", false, Existing::Keep},
                                         LinkCase{"DanglingReplaced", true, Existing::Replace},
                                         LinkCase{"DanglingKept", true, Existing::Keep}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(SafeTargets, AnExistingFileIsKeptWhenOverwritingWasNotAsked)
{
    for (const int tmpfileError : {0, EOPNOTSUPP}) {
        TempFolder folder;
        const std::string target = folder.Write("form.pdf", "old");
        FaultySystemCalls sys;
        sys.tmpfileError = tmpfileError;
        EXPECT_THROW(WriteSafely(target, "new", sys, Existing::Keep), IoError);
        EXPECT_EQ(ReadAll(target), "old");
        // Appearing while the new one is written: the rename does not replace it either.
        OutputFile file(folder.Path() + "late.pdf", true, sys, Existing::Keep);
        file.Write("new", 3);
        folder.Write("late.pdf", "came first");
        EXPECT_THROW(file.Commit(), IoError);
        EXPECT_EQ(ReadAll(folder.Path() + "late.pdf"), "came first");
        EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"form.pdf", "late.pdf"}));
    }
}

struct LateTargetCase {
    std::string name;
    int noReplaceError;  // how renameat2 with RENAME_NOREPLACE fails, if it does
};

void PrintTo(const LateTargetCase& c, std::ostream* os) { *os << c.name; }

class LateTargetTest : public testing::TestWithParam<LateTargetCase> { };

// Without overwriting, the final step replaces nothing, not even a file that appears after
// every test for it (another writer of the same name): where the file system cannot rename
// without replacing, a second name made by link() refuses just as well.
TEST_P(LateTargetTest, IsKeptWhenOverwritingWasNotAsked)
{
    for (const int tmpfileError : {0, EOPNOTSUPP}) {
        SCOPED_TRACE(tmpfileError == 0 ? "unnamed" : "named");
        TempFolder folder;
        FaultySystemCalls sys;
        sys.tmpfileError = tmpfileError;
        sys.noReplaceError = GetParam().noReplaceError;
        WriteSafely(folder.Path() + "alone.pdf", "new", sys, Existing::Keep);
        EXPECT_EQ(ReadAll(folder.Path() + "alone.pdf"), "new");

        OutputFile file(folder.Path() + "late.pdf", true, sys, Existing::Keep);
        file.Write("new", 3);
        sys.beforeMove = [&folder] { folder.Write("late.pdf", "came first"); };
        EXPECT_THROW(file.Commit(), TargetExistsError);
        EXPECT_EQ(ReadAll(folder.Path() + "late.pdf"), "came first");
        EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"alone.pdf", "late.pdf"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Renames, LateTargetTest,
                         testing::Values(LateTargetCase{"RenameRefuses", 0},
                                         LateTargetCase{"FileSystemWithoutNoReplace", EINVAL},
                                         LateTargetCase{"KernelWithoutRenameat2", ENOSYS}),
                         [](const auto& testCase) { return testCase.param.name; });

// A scratch file and the folder lock's file with a second hard link get a file of their
// own: what is written must not show under the other name.
TEST(SafeTargets, AFileWithAnotherHardLinkIsReplacedNotWrittenThrough)
{
    TempFolder folder;
    const std::string other = folder.Write("other.txt", "the user's own");
    const std::string scratch = folder.Path() + "tmp.txt";
    ASSERT_EQ(::link(other.c_str(), scratch.c_str()), 0);
    {
        TemporaryFileLock lock(scratch);
        ASSERT_TRUE(lock.TryLock());
        OutputFile file(scratch, false);
        file.Write("scratch", 7);
        file.Commit();
    }
    EXPECT_EQ(ReadAll(other), "the user's own");
    EXPECT_EQ(ReadAll(scratch), "scratch");
    struct stat st { };
    ASSERT_EQ(::stat(other.c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u);
}

struct KindCase {
    std::string name;
    std::function<std::string(const TempFolder&)> make;  // the path of the odd file
    std::string kind;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class NotARegularFileTest : public testing::TestWithParam<KindCase> { };

std::string MakeFifo(const TempFolder& folder)
{
    const std::string path = folder.Path() + "fifo";
    EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
    return path;
}

std::string MakeSocket(const TempFolder& folder)
{
    const std::string path = folder.Path() + "socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    return path;
}

// Every way in refuses a file that is not a regular one, naming its kind, and returns at
// once: a FIFO without a writer, or a device, would block or never end.
TEST_P(NotARegularFileTest, IsRefusedWithItsKindWithoutWaiting)
{
    const KindCase& c = GetParam();
    const std::vector<std::pair<std::string, std::function<void(const std::string&, const TempFolder&)>>> uses = {
        {"line reader", [](const std::string& p, const TempFolder&) { LineReader reader(p); }},
        {"copy source", [](const std::string& p, const TempFolder& f) { CopyFileKeepingTime(p, f.Path() + "c"); }},
        {"scratch file", [](const std::string& p, const TempFolder&) { OutputFile file(p, false); }},
        {"program folder lock", [](const std::string& p, const TempFolder&) { TemporaryFileLock lock(p); }},
        {"safe target", [](const std::string& p, const TempFolder&) { OutputFile file(p, true); }},
    };
    for (const auto& [use, run] : uses) {
        TempFolder folder;
        const std::string path = c.make(folder);
        try {
            run(path, folder);
            ADD_FAILURE() << use << ": no error";
        } catch (const IoError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.kind), std::string::npos) << use << ": " << what;
            EXPECT_NE(what.find(path), std::string::npos) << use << ": " << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularFileTest,
                         testing::Values(KindCase{"Fifo", MakeFifo, "не обычный файл: канал"},
                                         KindCase{"Device", [](const TempFolder&) { return std::string("/dev/zero"); },
                                                  "не обычный файл: устройство"},
                                         KindCase{"Socket", MakeSocket, "не обычный файл: сокет"}),
                         [](const auto& testCase) { return testCase.param.name; });

// Reads go through the same seam as writes: an interrupted or short read changes nothing,
// a failing one is reported with the file's name.
TEST(ReadFaults, InterruptedAndShortReadsGiveTheSameLinesAndFailuresAreReported)
{
    TempFolder folder;
    const std::string path = folder.Write("in.txt", "one\r\ntwo\r\nthree");
    const std::vector<std::function<void(FaultySystemCalls&)>> harmless = {
        [](FaultySystemCalls& s) { s.interruptReads = true; }, [](FaultySystemCalls& s) { s.mostPerRead = 1; }};
    for (const auto& fault : harmless) {
        FaultySystemCalls sys;
        fault(sys);
        LineReader reader(path, sys, 4);
        EXPECT_EQ(reader.ReadLine(), "one");
        EXPECT_EQ(reader.ReadLine(), "two");
        EXPECT_EQ(reader.ReadLine(), "three");
        EXPECT_TRUE(reader.AtEnd());
    }
    FaultySystemCalls sys;
    sys.readError = EIO;
    LineReader reader(path, sys);
    try {
        reader.ReadLine();
        ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), EIO);
        EXPECT_EQ(error.path(), path);
    }
}

}  // namespace
}  // namespace tovrin
