#include "files/file_copy.h"
#include "files/line_writer.h"
#include "tests/files/attribute_probe.h"
#include "tests/files/faulty_system_calls.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tovrin {
namespace {

using test::FolderEntries;
using test::ReadAll;
using test::TempFolder;

QByteArray Sha256(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256);
}

std::string NewContent()
{
    std::string text;
    for (int i = 0; text.size() < 1024 * 1024; ++i)
        text += "\"ИН20\",record " + std::to_string(i) + ",1.00,2.00\r\n";
    return text;
}

struct KillCase {
    std::string name;
    std::string call;
    int nth;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

// Runs `write` in a child whose system calls kill it at the case's call; true when it died
// there. Writes and copies go in 64 KiB steps, so that a write has a middle to be killed in.
bool KilledAt(const KillCase& c, const std::function<void(test::FaultySystemCalls&)>& setUp,
              const std::function<void(const SystemCalls&)>& write)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        test::FaultySystemCalls sys;
        sys.killAt = c.call;
        sys.killOn = c.nth;
        sys.mostPerWrite = 64 * 1024;
        sys.mostPerCopy = 64 * 1024;
        setUp(sys);
        try {
            write(sys);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class KillTest : public testing::TestWithParam<KillCase> { };

// Killed at any point of replacing a target, by lines or by copy, with or without unnamed
// temporary files: the target is the old file or the whole new one, compared by hash, and
// what the killed writer left is recognised as its own and gone after the next write.
TEST_P(KillTest, TheTargetIsWholeOldOrWholeNew)
{
    const KillCase& c = GetParam();
    const std::string why = test::WhyLeftoversCannotBeMarked();
    if (!why.empty())
        GTEST_SKIP() << why;
    const std::string content = NewContent();
    const std::string old = "old target\r\n";
    for (const bool byCopy : {false, true}) {
        for (const bool unnamed : {true, false}) {
            TempFolder folder;
            const std::string source = folder.Write("in/source.txt", content);
            const std::string target = folder.Write("out/target.txt", old);
            // Killed at that moment of a safe write, in the middle of it or just before or after
            // the rename.
            const bool killed = KilledAt(
                c, [&](test::FaultySystemCalls& sys) { sys.tmpfileError = unnamed ? 0 : EOPNOTSUPP; },
                [&](const SystemCalls& sys) {
                    if (byCopy) {
                        CopyFileKeepingTime(source, target, sys);
                        return;
                    }
                    LineWriter writer(target, LineWriter::Mode::Safe, sys);
                    writer.Write(content);
                    writer.Commit();
                });
            const std::string where = (byCopy ? "copy, " : "lines, ") + std::string(unnamed ? "unnamed" : "named");
            ASSERT_TRUE(killed) << where << ": not killed there";
            const QByteArray now = Sha256(ReadAll(target));
            EXPECT_TRUE(now == Sha256(old) || now == Sha256(content)) << where << ": the target is damaged";
            // The next write of the target takes away what the killed one left.
            LineWriter writer(target, LineWriter::Mode::Safe);
            writer.Write("after");
            writer.Commit();
            EXPECT_EQ(FolderEntries(folder.Path() + "out"), std::vector<std::string>{"target.txt"}) << where;
            EXPECT_EQ(ReadAll(source), content) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Points, KillTest,
                         testing::Values(KillCase{"FirstWrite", "write", 1}, KillCase{"HalfWay", "write", 8},
                                         KillCase{"BeforeTheModeIsSet", "chmod", 1},
                                         KillCase{"BeforeTheSync", "fsync", 1},
                                         KillCase{"BeforeTheRename", "rename", 1},
                                         KillCase{"AfterTheRename", "fsync", 2}),
                         [](const auto& testCase) { return testCase.param.name; });

class ScratchKillTest : public testing::TestWithParam<KillCase> { };

// Killed at any point of writing a throwaway copy over its scratch file (the copy before
// last, longer than the new one): the copy is the old one or the whole new one, and the next
// copy is written whole over what the killed writer left.
TEST_P(ScratchKillTest, TheCopyIsWholeOldOrWholeNew)
{
    const KillCase& c = GetParam();
    const std::string content = NewContent();
    const std::string old = "old copy\r\n";
    const OutputOptions throwaway{.durable = false, .reuseScratch = true};
    TempFolder folder;
    const std::string copy = folder.Path() + "convert.txt";
    for (const std::string& earlier : {content + content, old}) {
        LineWriter writer(copy, LineWriter::Mode::Safe, RealSystemCalls(), Existing::Replace, throwaway);
        writer.Write(earlier);
        writer.Commit();
    }
    const std::vector<std::string> entries = FolderEntries(folder.Path());
    const bool killed = KilledAt(
        c, [](test::FaultySystemCalls&) {},
        [&](const SystemCalls& sys) {
            LineWriter writer(copy, LineWriter::Mode::Safe, sys, Existing::Replace, throwaway);
            writer.Write(content);
            writer.Commit();
        });
    ASSERT_TRUE(killed) << "not killed there";
    const QByteArray now = Sha256(ReadAll(copy));
    EXPECT_TRUE(now == Sha256(old) || now == Sha256(content)) << "the copy is damaged";
    LineWriter writer(copy, LineWriter::Mode::Safe, RealSystemCalls(), Existing::Replace, throwaway);
    writer.Write("after");
    writer.Commit();
    EXPECT_EQ(ReadAll(copy), "after");
    EXPECT_EQ(FolderEntries(folder.Path()), entries);
}

INSTANTIATE_TEST_SUITE_P(Points, ScratchKillTest,
                         testing::Values(KillCase{"FirstWrite", "write", 1}, KillCase{"HalfWay", "write", 8},
                                         KillCase{"AtTheSwap", "rename", 1}),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tovrin
