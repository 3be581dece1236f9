/*
 * Tests ReadSetting against the behaviour of a profile reader. Section and key match ignoring
 * case, blanks are trimmed, one pair of matching quotes is dropped, and the value starts after the
 * first '='. Commented lines are skipped, the first occurrence wins, and a section that opens
 * again later is still searched. Bytes come back unconverted, and values are cut to 1023 bytes.
 * Each case is read twice; the second read goes through FaultySystemCalls, so the parse must not
 * depend on where reads end. Missing files, folders, FIFOs and failing reads all give the default.
 */
#include "settings/program_folder.h"
#include "settings/read_setting.h"
#include "tests/files/faulty_system_calls.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tovrin {
namespace {

using test::TempFolder;

struct SettingCase {
    std::string name;
    std::string ini;
    std::string expected;  // for Main/sPathGNI with default "DEFAULT"
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

class ReadSettingTest : public testing::TestWithParam<SettingCase> { };

TEST_P(ReadSettingTest, ReadsLikeTheWindowsProfileReader)
{
    TempFolder folder;
    const std::string path = folder.Write("VELTA.INI", GetParam().ini);
    EXPECT_EQ(ReadSetting(path, "Main", "sPathGNI", "DEFAULT"), GetParam().expected);
    // The same in short and interrupted reads.
    test::FaultySystemCalls sys;
    // At most 3 bytes per read, so section names, keys and line ends are split across reads.
    sys.mostPerRead = 3;
    // Reads are also interrupted; the expected result is unchanged, so the reader must retry
    // instead of stopping.
    sys.interruptReads = true;
    EXPECT_EQ(ReadSetting(path, "Main", "sPathGNI", "DEFAULT", sys), GetParam().expected);
}

// LongValueCut turns 1500 bytes into 1023. Garbage passes an explicit length of 11 so that its
// leading NUL byte is kept.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettingTest,
    testing::Values(
        SettingCase{"Plain", "[Main]\r\nsPathGNI=/data\r\n", "/data"},
        SettingCase{"CapitalLetters", "[MAIN]\nSPATHGNI=/data\n", "/data"},
        SettingCase{"BlanksTrimmed", "  [ Main ]  \n  sPathGNI  =   /my data   \n", "/my data"},
        SettingCase{"DoubleQuotes", "[Main]\nsPathGNI=\"/my data\"\n", "/my data"},
        SettingCase{"SingleQuotes", "[Main]\nsPathGNI='/x'\n", "/x"},
        SettingCase{"OnlyOnePairDropped", "[Main]\nsPathGNI=\"\"/x\"\"\n", "\"/x\""},
        SettingCase{"UnmatchedQuoteKept", "[Main]\nsPathGNI=\"/x\n", "\"/x"},
        SettingCase{"EmptyValueIsEmpty", "[Main]\nsPathGNI=\n", ""},
        SettingCase{"ValueAfterFirstEquals", "[Main]\nsPathGNI=a=b\n", "a=b"},
        SettingCase{"CommentedOut", "[Main]\n;sPathGNI=/old\n", "DEFAULT"},
        SettingCase{"OtherSection", "[Other]\nsPathGNI=/x\n[Main]\nkey=1\n", "DEFAULT"},
        SettingCase{"FirstOccurrenceWins", "[Main]\nsPathGNI=/a\nsPathGNI=/b\n", "/a"},
        SettingCase{"SectionAgainLater", "[Main]\nx=1\n[Other]\n[main]\nspathgni=/late\n", "/late"},
        SettingCase{"Cp1251Bytes", "[Main]\nsPathGNI=C:\\\xCE\xF2\xF7\xE5\xF2\xFB\n", "C:\\\xCE\xF2\xF7\xE5\xF2\xFB"},
        SettingCase{"LongValueCut", "[Main]\nsPathGNI=" + std::string(1500, 'v') + "\n", std::string(1023, 'v')},
        SettingCase{"Garbage", std::string("\0\xFF[\n=\n[[]]\n", 11), "DEFAULT"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(ReadSetting, MissingOrUnreadableFileGivesTheDefault)
{
    TempFolder folder;
    // The file does not exist.
    EXPECT_EQ(ReadSetting(folder.Path() + "VELTA.INI", "Main", "sPathGNI", "/"), "/");
    // The path names a folder, not a file.
    EXPECT_EQ(ReadSetting(folder.Path(), "Main", "sPathGNI", "/"), "/");
    // A FIFO is not waited on.
    const std::string fifo = folder.Path() + "FIFO.INI";
    // The FIFO has no writer, so a blocking open for reading would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadSetting(fifo, "Main", "sPathGNI", "/"), "/");
    // A read that fails part way gives the default, as a key not found would.
    const std::string path = folder.Write("VELTA.INI", "[Main]\nsPathGNI=/data\n");
    test::FaultySystemCalls sys;
    // Every read fails with EIO.
    sys.readError = EIO;
    EXPECT_EQ(ReadSetting(path, "Main", "sPathGNI", "/", sys), "/");
}

TEST(ProgramFolder, IsTheExecutablesFolderWithASlash)
{
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    struct stat st { };
    // The test executable, settings_tests, lies in that folder, which shows that ProgramFolder is
    // the executable's folder.
    EXPECT_EQ(stat((folder + "settings_tests").c_str(), &st), 0) << folder;
    EXPECT_EQ(WithTrailingSlash("/a"), "/a/");
    EXPECT_EQ(WithTrailingSlash("/a/"), "/a/");
    // An empty path stays empty rather than becoming "/".
    EXPECT_EQ(WithTrailingSlash(""), "");
}

}  // namespace
}  // namespace tovrin
