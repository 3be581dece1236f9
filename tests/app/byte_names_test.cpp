/*
 * Checks how names whose bytes are not valid UTF-8 are read and shown. ReadablePath leaves a UTF-8
 * path as it is; for other paths it decodes the bytes in the code page it settles on and appends a
 * note naming that code page. ReadFolderEntries returns a folder's direct entries as raw byte
 * names, each with a flag for whether it is a folder.
 */
#include "app/byte_names.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

struct ReadableCase {
    const char* name;
    std::string path;
    QString shown;
};

void PrintTo(const ReadableCase& c, std::ostream* os) { *os << c.name; }

class ReadablePathTest : public testing::TestWithParam<ReadableCase> { };

// The last case decodes two parts of one path but appends the note only once.
TEST_P(ReadablePathTest, DecodesOnlyTheNamesThatAreNotUtf8AndSaysHow)
{
    EXPECT_EQ(ReadablePath(GetParam().path), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadablePathTest,
    testing::Values(ReadableCase{"Utf8", "/srv/Отчеты/pfr00.01", QStringLiteral("/srv/Отчеты/pfr00.01")},
                    ReadableCase{"Windows1251",
                                 "/srv/Отчеты/\xcf\xd4\xd0"
                                 "00.01",
                                 QStringLiteral("/srv/Отчеты/ПФР00.01 (имя в кодировке Windows-1251)")},
                    ReadableCase{"Dos866", "/srv/\x80\xe0\xe5\xa8\xa2/pfr00.01",
                                 QStringLiteral("/srv/Архив/pfr00.01 (имя в кодировке DOS-866)")},
                    ReadableCase{"BothParts1251", "/\xc0\xf0\xf5\xe8\xe2/\xcf\xd4\xd0/",
                                 QStringLiteral("/Архив/ПФР/ (имя в кодировке Windows-1251)")}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(ReadFolderEntries, GivesTheNamesAsBytesSortedWithTheirKind)
{
    test::TempFolder folder;
    folder.Write("\xcf\xd4\xd0"
                 "00.01",
                 "x");
    folder.Write("\xc0\xf0\xf5\xe8\xe2/inner00.01", "x");
    folder.Write("pfr00.01", "x");
    // Entries are sorted by byte value, so the ASCII name comes first; the folder exists only
    // because a file was written inside it, and that inner file is not listed.
    const std::vector<FolderEntry> entries = ReadFolderEntries(folder.Path());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "pfr00.01");
    EXPECT_FALSE(entries[0].folder);
    EXPECT_EQ(entries[1].name, "\xc0\xf0\xf5\xe8\xe2");
    EXPECT_TRUE(entries[1].folder);
    EXPECT_EQ(entries[2].name,
              "\xcf\xd4\xd0"
              "00.01");
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(ReadFolderEntries(folder.Path() + "missing/").empty());
}

}  // namespace
}  // namespace tovrin
