/*
 * Runs the files layer (safe and scratch writes, line reading, the temporary-file lock, stale
 * temporaries, folder creation and case-blind lookup) against MemorySystemCalls instead of the
 * disk. Each parameterised test gets a fresh in-memory file system built from one of three option
 * sets and checks contents, modes, folder listings and that every descriptor was closed. A last
 * test checks that fuzz::SeedConversion resets the conversion folders between inputs.
 */
#include "files/folder_creation.h"
#include "files/line_reader.h"
#include "files/name_lookup.h"
#include "files/output_file.h"
#include "files/stale_temporaries.h"
#include "files/target_exists_error.h"
#include "files/temporary_file_lock.h"
#include "fuzz/memory_conversion_folders.h"
#include "fuzz/memory_system_calls.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace tovrin {
namespace {

using fuzz::MemorySystemCalls;
using Names = std::vector<std::string>;

// One variant of the in-memory file system: name becomes the test's suffix, options go straight to
// the MemorySystemCalls constructor.
struct FileSystemCase {
    std::string name;
    MemorySystemCalls::Options options;
};

// Lets gtest print a failing case by its name alone.
void PrintTo(const FileSystemCase& c, std::ostream* os) { *os << c.name; }

// The files layer runs on the file system in memory as on the real one, whether the safe
// writer gets an unnamed file or has to name its temporary, and whether the kernel copies.
class MemoryFilesTest : public testing::TestWithParam<FileSystemCase> {
protected:
    // A fresh MemorySystemCalls per test, so no test sees another's files; /data exists before any
    // test body runs.
    MemoryFilesTest() : sys(GetParam().options) { sys.MakeFolders("/data"); }

    std::string Read(const std::string& path) const { return sys.ReadFile(path).value_or("<none>"); }

    mode_t Mode(const std::string& path) const
    {
        struct stat st { };
        // Lstat does not follow a link; masking with 07777 keeps the permission and special bits
        // and drops the file type, and a missing path yields 0, which no expected mode equals.
        return sys.Lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    // A new file at `path`, with `marked` the temporary's mark and with `locked` an exclusive flock.
    int Temporary(const std::string& path, bool marked, bool locked) const
    {
        // O_EXCL makes the call fail if the path already exists, so each temporary is new; the
        // descriptor stays open for the caller to close.
        const int fd = sys.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        EXPECT_GE(fd, 0);
        if (marked) {
            // Only a file carrying kTemporaryMark counts as a temporary; an unmarked file of the
            // same name is left alone.
            EXPECT_EQ(sys.SetMark(fd, kTemporaryMark), 0);
        }
        if (locked) {
            // A non-blocking exclusive lock that lasts until the descriptor closes stands for a
            // writer still at work.
            EXPECT_EQ(sys.Flock(fd, LOCK_EX | LOCK_NB), 0);
        }
        return fd;
    }

    MemorySystemCalls sys;
};

TEST_P(MemoryFilesTest, ASafeWriteReplacesTheTargetOnlyOnCommitKeepingItsMode)
{
    sys.WriteFile("/data/t", "old");
    const int fd = sys.Open("/data/t", O_WRONLY, 0);
    // The mode is set to something other than a default, so the check after Commit proves the
    // replacement took the old file's mode.
    ASSERT_EQ(sys.Fchmod(fd, 0640), 0);
    sys.Close(fd);
    {
        OutputFile out("/data/t", true, sys);
        out.Write("new", 3);
        // Before Commit the target still reads "old": the new bytes go elsewhere.
        EXPECT_EQ(Read("/data/t"), "old");
        out.Commit();
    }
    EXPECT_EQ(Read("/data/t"), "new");
    EXPECT_EQ(Mode("/data/t"), 0640u);
    EXPECT_EQ(sys.Entries("/data"), Names{"t"});
    EXPECT_EQ(sys.OpenDescriptors(), 0);
}

// Destroying the writer without Commit discards the new content and leaves no temporary in /data.
TEST_P(MemoryFilesTest, AnUncommittedSafeWriteLeavesNothing)
{
    sys.WriteFile("/data/t", "old");
    {
        OutputFile out("/data/t", true, sys);
        out.Write("new", 3);
    }
    EXPECT_EQ(Read("/data/t"), "old");
    EXPECT_EQ(sys.Entries("/data"), Names{"t"});
    EXPECT_EQ(sys.OpenDescriptors(), 0);
}

TEST_P(MemoryFilesTest, WithoutOverwritingAFileThatAppearedMeanwhileIsKept)
{
    sys.WriteFile("/data/t", "old");
    // With Existing::Keep an existing target is refused when the writer is made.
    EXPECT_THROW(OutputFile("/data/t", true, sys, Existing::Keep), TargetExistsError);

    OutputFile out("/data/u", true, sys, Existing::Keep);
    out.Write("new", 3);
    sys.WriteFile("/data/u", "another's");
    // A file that appears at the target after the writer was made makes Commit throw; the other
    // writer's content survives and the temporary is gone, so /data holds just t and u.
    EXPECT_THROW(out.Commit(), TargetExistsError);
    EXPECT_EQ(Read("/data/u"), "another's");
    EXPECT_EQ(sys.Entries("/data"), (Names{"t", "u"}));
}

TEST_P(MemoryFilesTest, AppendingFromAnOpenFileCopiesFromTheOffset)
{
    sys.WriteFile("/data/s", "0123456789");
    const int in = sys.Open("/data/s", O_RDONLY, 0);
    {
        OutputFile out("/data/t", true, sys);
        out.Write("ab", 2);
        // Copies from offset 4 of the open source: "0123456789" gives "456789" after "ab". The
        // test, not the writer, closes `in`.
        out.AppendFrom(in, 4, "/data/s");
        out.Commit();
    }
    sys.Close(in);
    EXPECT_EQ(Read("/data/t"), "ab456789");
}

TEST_P(MemoryFilesTest, AScratchFileIsWrittenOverAndCutToWhatWasWritten)
{
    sys.WriteFile("/data/tmp.txt", "a longer, earlier content");
    {
        // The false second argument writes in place: the 25-byte old content is cut to the 5 bytes
        // written, leaving no tail.
        OutputFile out("/data/tmp.txt", false, sys);
        out.Write("short", 5);
        out.Commit();
    }
    EXPECT_EQ(Read("/data/tmp.txt"), "short");
}

TEST_P(MemoryFilesTest, LinesAreReadAsFromDisk)
{
    sys.WriteFile("/data/in",
                  "one\r\ntwo\nstill two\r\nthree\r\x1A"
                  "after");
    LineReader reader("/data/in", sys, 4);
    EXPECT_EQ(reader.ReadLine(), "one");
    // Only CR LF ends a line; a lone LF stays inside it.
    EXPECT_EQ(reader.ReadLine(), "two\nstill two");
    EXPECT_EQ(reader.ReadLine(), "three");
    // The line after the final CR is not returned; the reader is at its end.
    EXPECT_TRUE(reader.AtEnd());
    reader.Close();
    EXPECT_EQ(sys.OpenDescriptors(), 0);
}

TEST_P(MemoryFilesTest, OneConversionAtATimeHoldsTheTemporaryFile)
{
    sys.MakeFolders("/program/TMP");
    TemporaryFileLock first("/program/TMP/tmp.txt", sys);
    // Two locks on the same path: the second cannot take it while the first holds it, and can once
    // the first is released. The lock file is left empty.
    TemporaryFileLock second("/program/TMP/tmp.txt", sys);
    EXPECT_TRUE(first.TryLock());
    EXPECT_FALSE(second.TryLock());
    first.Release();
    EXPECT_TRUE(second.TryLock());
    EXPECT_EQ(Read("/program/TMP/tmp.txt"), "");
}

// Only a marked temporary that nobody holds is stale; a safe write of its target removes it.
TEST_P(MemoryFilesTest, StaleTemporariesOfTheTargetAreRemoved)
{
    // Four files: marked and unheld (t, 0), unmarked (t, 1), marked and held (t, 2), marked for
    // another target. The safe write of t removes only the first.
    sys.Close(Temporary(TemporaryNameFor("/data", "t", 0), true, false));
    sys.Close(Temporary(TemporaryNameFor("/data", "t", 1), false, false));
    const int held = Temporary(TemporaryNameFor("/data", "t", 2), true, true);
    sys.Close(Temporary(TemporaryNameFor("/data", "other", 0), true, false));
    {
        OutputFile out("/data/t", true, sys);
        out.Write("new", 3);
        out.Commit();
    }
    EXPECT_EQ(sys.Entries("/data"), (Names{".other.tovrin-0", ".t.tovrin-1", ".t.tovrin-2", "t"}));
    sys.Close(held);
    // Once the held descriptor is closed its lock is gone, so the explicit clean-up removes
    // .t.tovrin-2 too; the unmarked one and other's stay.
    RemoveStaleTemporaries("/data", "t", sys);
    EXPECT_EQ(sys.Entries("/data"), (Names{".other.tovrin-0", ".t.tovrin-1", "t"}));
}

// Folders are made, listed and told apart in memory, under a root the disk does not hold.
TEST_P(MemoryFilesTest, FoldersAreMadeAndNamesFoundWithoutRegardToCase)
{
    const std::string root = "/tovrin-memory-only/";
    ASSERT_TRUE(sys.MakeFolders(root));
    // The intermediate Velta folder is made along with TMP.
    CreateFolders(root + "Velta/TMP", "создание папки", sys);
    EXPECT_EQ(sys.Entries(root + "Velta"), Names{"TMP"});
    // Making a folder that exists fails with EEXIST, as the real call does.
    EXPECT_EQ(sys.Mkdir((root + "Velta").c_str(), 0777), -1);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(FindPathIgnoringCase(root, "velta/tmp", sys), root + "Velta/TMP");
    EXPECT_EQ(sys.Access((root + "Velta/TMP").c_str(), W_OK), 0);
    EXPECT_EQ(sys.Access((root + "Velta/TABL").c_str(), F_OK), -1);
    EXPECT_EQ(errno, ENOENT);
    struct stat st { };
    // The real lstat proves the folders exist only in memory.
    EXPECT_NE(::lstat(root.c_str(), &st), 0) << root << " was made on the disk";
}

// The lambda turns each case's name into the test-name suffix.
INSTANTIATE_TEST_SUITE_P(FileSystems, MemoryFilesTest,
                         testing::Values(FileSystemCase{"UnnamedFiles", {}},
                                         FileSystemCase{"NamedTemporaries", {false, true, 1000, 1000}},
                                         FileSystemCase{"NoKernelCopy", {true, false, 1000, 1000}}),
                         [](const auto& testCase) { return testCase.param.name; });

// Each fuzz input starts from the same folders, whatever the input before left in them.
TEST(MemoryConversionFolders, EveryInputStartsFromTheSameFolders)
{
    const MemorySystemCalls sys;
    const fuzz::MemoryConversionFolders folders;
    const std::string first = "first input";
    // After the first input: a converted target, a scratch file and an open descriptor on the
    // source are left over.
    fuzz::SeedConversion(sys, folders, reinterpret_cast<const std::uint8_t*>(first.data()), first.size());
    sys.WriteFile(folders.TargetPath(), "converted");
    sys.WriteFile(folders.programDir + "TMP/tmp.txt", "scratch");
    const int left = sys.Open(folders.SourcePath().c_str(), O_RDONLY, 0);
    ASSERT_GE(left, 0);

    // Seeding again must rewrite the source, leave only data and velta at the root, empty TMP and
    // the target folder, and close the leftover descriptor.
    fuzz::SeedConversion(sys, folders, reinterpret_cast<const std::uint8_t*>("x"), 1);
    EXPECT_EQ(sys.ReadFile(folders.SourcePath()), "x");
    EXPECT_EQ(sys.Entries("/"), (Names{"data", "velta"}));
    EXPECT_EQ(sys.Entries(folders.programDir), Names{"TMP"});
    EXPECT_EQ(sys.Entries(folders.programDir + "TMP"), Names{});
    EXPECT_EQ(sys.Entries(folders.targetDir), Names{});
    EXPECT_EQ(sys.OpenDescriptors(), 0);
}

}  // namespace
}  // namespace tovrin
