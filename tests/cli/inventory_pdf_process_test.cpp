#include "cli/inventory_pdf_process.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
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
