#include "files/file_copy.h"
#include "files/io_error.h"
#include "files/line_writer.h"
#include "files/output_file.h"
#include "tests/files/faulty_system_calls.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin {
namespace {

using test::FaultySystemCalls;
using test::FolderEntries;
using test::ReadAll;
using test::TempFolder;

// Bigger than the writer's buffers and than one slice of an in-kernel copy would be in a
// test, so that faults land in the middle.
std::string Content()
{
    std::string text;
    for (int i = 0; text.size() < 700 * 1024; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    return text;
}

struct WriteCase {
    std::string name;
    std::function<void(FaultySystemCalls&)> fault;
    int error;              // 0: the write succeeds despite the fault
    bool copyOnly = false;  // a fault of the in-kernel copy, which writing by lines never meets
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class SafeWriteTest : public testing::TestWithParam<WriteCase> { };

// The target either gets the whole new content, or keeps the old one and the folder holds
// nothing else: by lines (LineWriter) and by copy (the 04.00 copy).
TEST_P(SafeWriteTest, WholeNewFileOrOldFileAndNoStrayFile)
{
    const WriteCase& c = GetParam();
    const std::string content = Content();
    for (const bool byCopy : {false, true}) {
        TempFolder folder;
        const std::string source = folder.Write("in/source.txt", content);
        const std::string target = folder.Write("out/target.txt", "old");
        FaultySystemCalls sys;
        c.fault(sys);
        try {
            if (byCopy) {
                CopyFileKeepingTime(source, target, sys);
            } else {
                LineWriter writer(target, LineWriter::Mode::Safe, sys);
                writer.Write(content);
                writer.Commit();
            }
            EXPECT_TRUE(c.error == 0 || (c.copyOnly && !byCopy)) << (byCopy ? "copy" : "lines") << ": no error";
            EXPECT_TRUE(ReadAll(target) == content) << (byCopy ? "copy" : "lines");
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), c.error) << (byCopy ? "copy: " : "lines: ") << error.what();
            EXPECT_EQ(ReadAll(target), "old") << (byCopy ? "copy" : "lines");
        }
        EXPECT_EQ(FolderEntries(folder.Path() + "out"), std::vector<std::string>{"target.txt"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SafeWriteTest,
    testing::Values(WriteCase{"None", [](FaultySystemCalls&) {}, 0},
                    WriteCase{"InterruptedCalls", [](FaultySystemCalls& s) { s.interrupt = true; }, 0},
                    WriteCase{"ShortWrites", [](FaultySystemCalls& s) { s.mostPerWrite = 1000; }, 0},
                    WriteCase{"NoUnnamedFiles", [](FaultySystemCalls& s) { s.tmpfileError = EOPNOTSUPP; }, 0},
                    WriteCase{"NoUnnamedFilesAndInterrupted",
                              [](FaultySystemCalls& s) {
                                  s.tmpfileError = EISDIR;
                                  s.interrupt = true;
                              },
                              0},
                    WriteCase{"CopyBetweenFileSystems", [](FaultySystemCalls& s) { s.copyError = EXDEV; }, 0},
                    WriteCase{"CopyUnknownToTheKernel", [](FaultySystemCalls& s) { s.copyError = ENOSYS; }, 0},
                    WriteCase{"CopyNotSupported",
                              [](FaultySystemCalls& s) {
                                  s.copyError = EOPNOTSUPP;
                                  s.tmpfileError = EOPNOTSUPP;
                              },
                              0},
                    WriteCase{"DiskFullHalfWay",
                              [](FaultySystemCalls& s) {
                                  s.copyError = EXDEV;
                                  s.spaceLeft = 300 * 1024;
                              },
                              ENOSPC},
                    WriteCase{"DiskFullHalfWayWithoutUnnamedFiles",
                              [](FaultySystemCalls& s) {
                                  s.copyError = EXDEV;
                                  s.tmpfileError = EOPNOTSUPP;
                                  s.spaceLeft = 300 * 1024;
                              },
                              ENOSPC},
                    WriteCase{"UnnamedFilesRefusedForAnotherReason",
                              [](FaultySystemCalls& s) { s.tmpfileError = EACCES; }, EACCES},
                    WriteCase{"CopyFails", [](FaultySystemCalls& s) { s.copyError = EIO; }, EIO, true},
                    WriteCase{"FileSyncFails", [](FaultySystemCalls& s) { s.fileSyncError = EIO; }, EIO},
                    WriteCase{"RenameFails", [](FaultySystemCalls& s) { s.renameError = EBUSY; }, EBUSY},
                    WriteCase{"RenameFailsWithoutUnnamedFiles",
                              [](FaultySystemCalls& s) {
                                  s.renameError = EBUSY;
                                  s.tmpfileError = EOPNOTSUPP;
                              },
                              EBUSY}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(SafeWrite, TheCopyIsMadeInTheKernelWhereItCan)
{
    TempFolder folder;
    const std::string source = folder.Write("source.txt", Content());
    FaultySystemCalls sys;
    CopyFileKeepingTime(source, folder.Path() + "target.txt", sys);
    EXPECT_GT(sys.copies, 0);
}

// After the rename the old file is gone: a failing folder sync must not read as if
// nothing had been written.
TEST(SafeWrite, FolderSyncFailingAfterTheRenameSaysTheFileWasWritten)
{
    TempFolder folder;
    const std::string target = folder.Write("target.txt", "old");
    FaultySystemCalls sys;
    sys.folderSyncError = EIO;
    LineWriter writer(target, LineWriter::Mode::Safe, sys);
    writer.WriteLine("new");
    try {
        writer.Commit();
        ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), EIO);
        EXPECT_NE(std::string(error.what()).find("записи файла " + target + " ("), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("файл уже записан"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadAll(target), "new\r\n");
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"target.txt"});
}

// A throwaway copy needs to be whole when seen, not on the disk: a sync that would fail is
// never asked for, and the copy replaces the old one all the same.
TEST(SafeWrite, AFileThatNeedNotLastIsNotSynced)
{
    TempFolder folder;
    const std::string target = folder.Write("target.txt", "old");
    FaultySystemCalls sys;
    sys.fileSyncError = EIO;
    sys.folderSyncError = EIO;
    LineWriter writer(target, LineWriter::Mode::Safe, sys, Existing::Replace, {.durable = false});
    writer.Write(Content());
    writer.Commit();
    EXPECT_EQ(ReadAll(target), Content());
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"target.txt"});
}

// A new file is created with the mode asked for, as far as the umask lets it, through an
// unnamed temporary, a named one, or in place; a file it replaces keeps its own mode.
TEST(SafeWrite, ANewFileTakesTheModeAsked)
{
    const mode_t oldMask = ::umask(027);
    TempFolder folder;
    const struct {
        const char* name;
        bool safe;
        int tmpfileError;
    } cases[] = {{"unnamed", true, 0}, {"named", true, EOPNOTSUPP}, {"scratch", false, 0}};
    for (const auto& c : cases) {
        FaultySystemCalls sys;
        sys.tmpfileError = c.tmpfileError;
        const std::string replaced = folder.Write(std::string(c.name) + ".old", "old");
        ASSERT_EQ(::chmod(replaced.c_str(), 0604), 0);
        for (const auto& [path, expected] :
             {std::pair{folder.Path() + c.name + ".new", 0750u}, std::pair{replaced, 0604u}}) {
            OutputFile file(path, c.safe, sys, Existing::Replace, {.mode = 0755});
            file.Write("#!/bin/sh\n", 10);
            file.Commit();
            struct stat st { };
            ASSERT_EQ(::stat(path.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, expected) << c.name << " " << path;
        }
    }
    ::umask(oldMask);
}

// While one writer writes (without unnamed files), another one's cleaning leaves its file.
TEST(SafeWrite, AWriterInProgressKeepsItsTemporaryFile)
{
    TempFolder folder;
    FaultySystemCalls sys;
    sys.tmpfileError = EOPNOTSUPP;
    LineWriter first(folder.Path() + "a.txt", LineWriter::Mode::Safe, sys);
    first.WriteLine("first");
    LineWriter second(folder.Path() + "b.txt", LineWriter::Mode::Safe, sys);
    second.WriteLine("second");
    second.Commit();
    first.Commit();
    EXPECT_EQ(ReadAll(folder.Path() + "a.txt"), "first\r\n");
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// A scratch file is written over in place: whatever it held before, it ends up holding
// exactly what was written, whether the writer commits or is dropped half way.
TEST(ScratchWrite, HoldsExactlyWhatWasWritten)
{
    const std::string longer = Content();
    struct Case {
        std::string name;
        std::string old;
        bool commit;
    };
    for (const Case& c : {Case{"over a longer file", longer, true}, Case{"over a shorter file", "old", true},
                          Case{"new file", "", true}, Case{"dropped over a longer file", longer, false}}) {
        TempFolder folder;
        const std::string path = folder.Path() + "tmp.txt";
        if (!c.old.empty())
            folder.Write("tmp.txt", c.old);
        const std::string written = std::string(300 * 1024, 'n') + "\r\n";
        {
            OutputFile file(path, false);
            file.Write(written.data(), written.size());
            if (c.commit)
                file.Commit();
        }
        EXPECT_TRUE(ReadAll(path) == written) << c.name << ": " << ReadAll(path).size() << " bytes";
    }
}

TEST(ScratchWrite, FailingToCutTheFileIsReported)
{
    TempFolder folder;
    const std::string path = folder.Write("tmp.txt", Content());
    FaultySystemCalls sys;
    sys.truncateError = EIO;
    OutputFile file(path, false, sys);
    file.Write("new", 3);
    try {
        file.Commit();
        ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), EIO);
        EXPECT_EQ(error.path(), path);
    }
}

// A disk that fills up after many lines: the scratch mode reports it as the safe one does.
TEST(LineWriterFaults, DiskFullAfterManyLines)
{
    for (const auto mode : {LineWriter::Mode::Replace, LineWriter::Mode::Safe}) {
        TempFolder folder;
        FaultySystemCalls sys;
        sys.spaceLeft = 100 * 1024;
        try {
            LineWriter writer(folder.Path() + "t.txt", mode, sys);
            const std::string line(1000, 'x');
            for (int i = 0; i < 2000; ++i)
                writer.WriteLine(line);
            writer.Commit();
            ADD_FAILURE() << "no error";
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), ENOSPC);
            EXPECT_EQ(error.path(), folder.Path() + "t.txt");
        }
    }
}

}  // namespace
}  // namespace tovrin
