// The PDF and the prepared-report file go through the safe writer: a link at the path is
// replaced, never written through; a replaced file keeps its owner and mode; an existing PDF
// is kept when overwriting was not asked for.
#include "report/pdf_output.h"
#include "report/prepared_report_file.h"
#include "tests/adv61/adv61_test_support.h"
#include "tests/report/report_test_support.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin::report {
namespace {

using test::FolderEntries;
using test::ReadAll;
using test::TempFolder;

// A test parameter: a writer's test name, the call that writes to a path, and the bytes its output
// must begin with.
struct Writer {
    std::string name;
    std::function<void(const std::string&)> write;
    std::string starts;  // how the written file begins
};

// Lets gtest print a Writer by its name in failure messages.
void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

class ReportFilesTest : public testing::TestWithParam<Writer> { };

TEST_P(ReportFilesTest, ALinkAtThePathIsReplacedNotFollowed)
{
    TempFolder folder;
    // The link points at another file in the folder. The write must leave that file's content
    // alone, leave a regular file at the path, and leave no extra entries in the folder.
    const std::string victim = folder.Write("victim", "the user's own");
    const std::string path = folder.Path() + "out";
    std::filesystem::create_symlink(victim, path);
    GetParam().write(path);
    EXPECT_EQ(ReadAll(victim), "the user's own");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(ReadAll(path).rfind(GetParam().starts, 0), 0u);
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"out", "victim"}));
}

TEST_P(ReportFilesTest, AReplacedFileKeepsItsOwnerAndMode)
{
    TempFolder folder;
    const std::string path = folder.Write("out", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Under root the file is handed to uid and gid 65534, another owner, which shows that
    // ownership is kept; otherwise it stays with the current user and group, which chown allows.
    const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
    const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    GetParam().write(path);
    struct stat st { };
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Only the permission bits are compared, masked with 07777, not the file-type bits of st_mode.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(ReadAll(path).rfind(GetParam().starts, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReportFilesTest,
    testing::Values(Writer{"Pdf", [](const std::string& path) { WritePdf(test::SampleAdv61(), path); }, "%PDF"},
                    Writer{"PreparedReport",
                           [](const std::string& path) {
                               SavePreparedReport(test::SampleAdv61(), QString::fromStdString(path));
                           },
                           "{"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(PdfOutput, AnExistingFileIsKeptWhenOverwritingWasNotAsked)
{
    TempFolder folder;
    const std::string path = folder.Write("form.pdf", "old");
    // With Existing::Keep, writing over an existing file throws; the old content stays and no
    // other entry appears in the folder.
    EXPECT_THROW(WritePdf(test::SampleAdv61(), path, Existing::Keep), std::exception);
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"form.pdf"});
}

}  // namespace
}  // namespace tovrin::report
