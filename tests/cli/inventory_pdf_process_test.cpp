#include "cli/inventory_pdf_process.h"
#include "files/target_exists_error.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovrin::cli {
namespace {

// Qt writes warnings of its own to standard error ("XDG_RUNTIME_DIR not set", font notes);
// only what the tool itself says about its failure may reach the user's message.
TEST(InventoryPdfProcess, AFailureIsReportedInTheToolsWordsWithoutQtsWarnings)
{
    test::TempFolder tools;
    const std::string tool =
        tools.Write("tovrin-inventory-pdf",
                    "#!/bin/sh\n"
                    "echo \"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime'\" >&2\n"
                    "echo 'Таблица TABL/FIRMA.DBF не прочитана'\n"
                    "exit 1\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    try {
        (void)WriteInventoryPdfInProcess(tools.Path(), tools.Path(), tools.Path() + "a00.01", tools.Path() + "out.pdf");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Таблица TABL/FIRMA.DBF не прочитана");
    }
}

TEST(InventoryPdfProcess, GetsTheConvertedFileAndPassesItsWarningsBack)
{
    test::TempFolder tools;
    const std::string tool = tools.Write("tovrin-inventory-pdf",
                                         "#!/bin/sh\n"
                                         "echo \"$#:$2\" > \"$3.args\"\n"
                                         "echo 'Предупреждение: объект Memo398: не поместился'\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    const std::string pdf = tools.Path() + "out.pdf";
    const std::vector<std::string> warnings =
        WriteInventoryPdfInProcess(tools.Path(), tools.Path(), tools.Path() + "renamed.001", pdf);
    EXPECT_EQ(warnings, std::vector<std::string>{"Предупреждение: объект Memo398: не поместился"});
    EXPECT_EQ(test::ReadAll(tools.Path() + "out.pdf.args"), "3:" + tools.Path() + "renamed.001\n");
}

// What Qt says by itself on the tool's standard error must not reach the user's terminal.
TEST(InventoryPdfProcess, QtsWarningsDoNotReachOurStandardError)
{
    test::TempFolder tools;
    const std::string tool =
        tools.Write("tovrin-inventory-pdf",
                    "#!/bin/sh\n"
                    "echo \"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime'\" >&2\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    const std::string captured = tools.Path() + "stderr";
    const int saved = ::dup(2);
    const int file = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    ::close(file);
    const std::vector<std::string> warnings =
        WriteInventoryPdfInProcess(tools.Path(), tools.Path(), tools.Path() + "a00.01", tools.Path() + "out.pdf");
    ::dup2(saved, 2);
    ::close(saved);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(test::ReadAll(captured), "");
}

// Overwriting is passed on only when asked for.
TEST(InventoryPdfProcess, PassesOverwriteOnlyWhenAsked)
{
    test::TempFolder tools;
    const std::string tool = tools.Write("tovrin-inventory-pdf", "#!/bin/sh\necho \"$*\" > \"$3.args\"\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    const std::string pdf = tools.Path() + "out.pdf";
    for (const bool overwrite : {false, true}) {
        (void)WriteInventoryPdfInProcess(tools.Path(), "p/", "c", pdf, overwrite);
        EXPECT_EQ(test::ReadAll(pdf + ".args"), "p/ c " + pdf + (overwrite ? " --overwrite\n" : "\n"));
    }
}

// Names from old archives (code page 866, KOI8-R) reach the tool byte for byte.
TEST(InventoryPdfProcess, PassesNamesThatAreNotUtf8AsTheyAre)
{
    test::TempFolder tools;
    const std::string tool =
        tools.Write("tovrin-inventory-pdf", "#!/bin/sh\nprintf '%s|%s' \"$2\" \"$3\" > \"$1/args\"\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    const std::string converted = tools.Path() + "\x8f\x94\x90\xf0\xe6\xf2.001";
    (void)WriteInventoryPdfInProcess(tools.Path(), tools.Path(), converted, converted + ".adv61.pdf");
    EXPECT_EQ(test::ReadAll(tools.Path() + "args"), converted + "|" + converted + ".adv61.pdf");
}

// A PDF kept because a file stood at its path, or appeared there meanwhile, is told apart
// from a failure: the converter then skips it.
TEST(InventoryPdfProcess, APdfKeptBecauseAFileStoodThereIsToldApart)
{
    test::TempFolder tools;
    const std::string tool = tools.Write(
        "tovrin-inventory-pdf", "#!/bin/sh\necho 'файл уже существует'\nexit " + std::to_string(kPdfExists) + "\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    try {
        (void)WriteInventoryPdfInProcess(tools.Path(), tools.Path(), "c", tools.Path() + "out.pdf");
        ADD_FAILURE() << "no error";
    } catch (const TargetExistsError& error) {
        EXPECT_EQ(error.path(), tools.Path() + "out.pdf");
    }
}

// Whether the process behind `pidfd` has ended, waiting for it at most `milliseconds`.
bool Ends(int pidfd, int milliseconds)
{
    pollfd ended{pidfd, POLLIN, 0};
    return ::poll(&ended, 1, milliseconds) == 1;
}

// A converter killed while the tool paints must not leave the tool behind to write its PDF
// later, into a folder the user may already be using again.
TEST(InventoryPdfProcess, TheToolEndsWithTheConverter)
{
    test::TempFolder tools;
    // It says who it is, then waits until the test lets it go on, then writes its PDF.
    const std::string tool = tools.Write("tovrin-inventory-pdf",
                                         "#!/bin/sh\n"
                                         "echo $$ >&9\n"
                                         "exec 9>&-\n"
                                         "read line < \"$1/go\"\n"
                                         "echo pdf > \"$3\"\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    ASSERT_EQ(::mkfifo((tools.Path() + "go").c_str(), 0600), 0);
    const std::string pdf = tools.Path() + "out.pdf";
    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    const pid_t converter = ::fork();
    ASSERT_GE(converter, 0);
    if (converter == 0) {
        ::dup2(said[1], 9);
        try {
            (void)WriteInventoryPdfInProcess(tools.Path(), tools.Path(), "c", pdf);
        } catch (...) {
        }
        ::_exit(0);
    }
    ::close(said[1]);
    char text[32] = {};
    const ssize_t got = ::read(said[0], text, sizeof text - 1);
    ::close(said[0]);
    ASSERT_GT(got, 0) << "the tool did not start";
    const pid_t toolPid = std::stoi(text);
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, toolPid, 0));
    if (pidfd < 0) {
        ::kill(converter, SIGKILL);
        ::kill(toolPid, SIGKILL);
        ::waitpid(converter, nullptr, 0);
        GTEST_SKIP() << "this kernel cannot watch a process that is not our child (pidfd_open)";
    }
    ASSERT_EQ(::kill(converter, SIGKILL), 0);
    ASSERT_EQ(::waitpid(converter, nullptr, 0), converter);
    const bool ended = Ends(pidfd, 10000);
    EXPECT_TRUE(ended) << "the tool outlived the converter";
    if (!ended) {
        // Let it go on, to see what it would have done.
        const int go = ::open((tools.Path() + "go").c_str(), O_WRONLY | O_NONBLOCK);
        if (go >= 0) {
            (void)!::write(go, "\n", 1);
            ::close(go);
        }
        if (!Ends(pidfd, 10000))
            ::kill(toolPid, SIGKILL);
    }
    ::close(pidfd);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(InventoryPdfProcess, AMissingToolIsNamed)
{
    test::TempFolder tools;
    try {
        (void)WriteInventoryPdfInProcess(tools.Path(), tools.Path(), "a", "b");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(tools.Path() + "tovrin-inventory-pdf"), std::string::npos);
    }
}

}  // namespace
}  // namespace tovrin::cli
