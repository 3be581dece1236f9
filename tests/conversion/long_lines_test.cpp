#include "files/line_reader.h"
#include "tests/support/convert_for_test.h"
#include "tests/support/fake_user.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

using test::Cp866;
using test::FolderEntries;
using test::ReadAll;
using test::TempFolder;

std::string Record2001(const std::string& extra) { return test::Record2001("1.00", "1.00") + extra; }

// A 2001 pack of `body`, its first record followed by a work line.
std::string File2001(std::vector<std::string> body)
{
    body.insert(body.begin() + 1, "\"СТАЖ\",1");
    return test::RecordFile(test::File2001(body));
}

struct Converted {
    bool ok;
    std::string reason;
    std::string target;
    std::vector<std::string> targetFolder;
};

Converted Convert(const std::string& bytes)
{
    TempFolder program;
    TempFolder data;
    data.Write("out/keep", "");
    test::ConversionRun job;
    job.ProgramDir = program.Path();
    test::FakeUser user;
    user.pressOk = false;
    const bool ok = test::ConvertForTest(job, data, user, bytes);
    return {ok, job.FailureReason, ok ? ReadAll(job.TargetPath()) : "", FolderEntries(job.TargetDir)};
}

// A line that is copied unchanged may be of any length (a run of records joined by lone
// LFs, say): it is copied in pieces. An individual record must be held whole to be
// rewritten: one too long to hold fails the conversion, naming its line, and writes nothing.
TEST(LongLines, CopiedInPiecesOrRefusedWithTheirLineNumber)
{
    std::string joined;
    while (joined.size() < 2 * LineReader::kMaxLine + 3)
        joined += "\"СТАЖ\",1,2,3\n";
    const Converted copied = Convert(File2001({Record2001(""), joined, Record2001("")}));
    ASSERT_TRUE(copied.ok) << copied.reason;
    EXPECT_NE(copied.target.find("\r\n" + Cp866(joined) + "\r\n"), std::string::npos);
    // Both records around it are rewritten.
    std::size_t rewritten = 0;
    const std::string rewrittenStart = Cp866("\"ИН30\",1,\"ИСХД\"");
    for (auto at = copied.target.find(rewrittenStart); at != std::string::npos;
         at = copied.target.find(rewrittenStart, at + 1))
        ++rewritten;
    EXPECT_EQ(rewritten, 2u);

    const Converted refused = Convert(File2001({Record2001(""), Record2001(std::string(LineReader::kMaxLine, 'x'))}));
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.reason.find("строка 7"), std::string::npos) << refused.reason;
    EXPECT_EQ(refused.targetFolder, std::vector<std::string>{"keep"});
}

}  // namespace
}  // namespace tovrin
