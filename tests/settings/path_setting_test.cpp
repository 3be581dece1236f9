/*
 * Tests ReadPathSetting against a temporary program folder that may or may not hold a settings
 * file. Each case writes its bytes under its file name, then reads key sPathGNI with "/" as the
 * default. The cases show that a missing file or key gives the default, an empty value stays
 * empty, backslashes become slashes, and UTF-8 and CP1251 values both come back as UTF-8. They
 * also show that the file name, section and key match ignoring case. A second test checks the keys
 * and defaults of SourceFolderSetting and CheckerPathSetting.
 */
#include "record_text/text_encoding.h"
#include "settings/path_setting.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

struct PathSettingCase {
    std::string name;
    std::string fileName;  // empty: no settings file
    std::string bytes;
    std::string expected;
};

// Lets gtest print a failing case by its name rather than by its raw bytes.
void PrintTo(const PathSettingCase& c, std::ostream* os) { *os << c.name; }

class PathSettingTest : public testing::TestWithParam<PathSettingCase> { };

TEST_P(PathSettingTest, ReadsAPathOfThisPlatform)
{
    const auto& c = GetParam();
    test::TempFolder program;
    // Writing nothing leaves the folder with no settings file at all, which is what the NoFile
    // case needs.
    if (!c.fileName.empty())
        program.Write(c.fileName, c.bytes);
    EXPECT_EQ(ReadPathSetting(program.Path(), "sPathGNI", "/"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PathSettingTest,
    testing::Values(PathSettingCase{"NoFile", "", "", "/"},
                    PathSettingCase{"NoKey", "VELTA.INI", "[Main]\r\nsOther=x\r\n", "/"},
                    PathSettingCase{"EmptyValue", "VELTA.INI", "[Main]\r\nsPathGNI=\r\n", ""},
                    PathSettingCase{"BackslashesBecomeSlashes", "VELTA.INI", "[Main]\r\nsPathGNI=D:\\Data\\\r\n",
                                    "D:/Data/"},
                    PathSettingCase{"Utf8Kept", "VELTA.INI", "[Main]\r\nsPathGNI=/home/Отчеты\r\n", "/home/Отчеты"},
                    PathSettingCase{"Cp1251Decoded", "VELTA.INI",
                                    "[Main]\r\nsPathGNI=" + Utf8ToCp1251("/home/Отчеты") + "\r\n", "/home/Отчеты"},
                    PathSettingCase{"FileNameIgnoringCase", "velta.ini", "[MAIN]\r\nSPATHGNI=/data\r\n", "/data"}),
    [](const auto& testCase) { return testCase.param.name; });

// The program's two paths: their keys and their defaults.
TEST(PathSetting, SourceFolderAndCheckerHaveTheirKeysAndDefaults)
{
    test::TempFolder program;
    EXPECT_EQ(SourceFolderSetting(program.Path()), "/");
    // With no file, the checker's default is built under the program folder, so Path() must end in
    // a separator.
    EXPECT_EQ(CheckerPathSetting(program.Path()), program.Path() + "CHECKPSN/checkpsn.exe");
    // One file holds both keys, and the backslashes of each are converted independently.
    program.Write("VELTA.INI", "[Main]\r\nsPathGNI=D:\\GNI\r\nsPathCheckPSN=C:\\CHECK\\checkpsn.exe\r\n");
    EXPECT_EQ(SourceFolderSetting(program.Path()), "D:/GNI");
    EXPECT_EQ(CheckerPathSetting(program.Path()), "C:/CHECK/checkpsn.exe");
}

}  // namespace
}  // namespace tovrin
