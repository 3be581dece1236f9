#include "conversion/conversion_job.h"
#include "conversion/convert_file.h"
#include "conversion/recognize_source.h"
#include "conversion/user_interface.h"
#include "files/line_reader.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

using test::Cp866;
using test::FolderEntries;
using test::ReadAll;
using test::TempFolder;

class NoUser : public UserInterface {
public:
    void ShowMessage(const std::string&) override { }
    bool AskRequisites(ConversionJob&, const std::string&) override { return false; }
};

std::string Record2001(const std::string& extra)
{
    return test::IndividualRecord(23, 19, "1.00", "1.00", test::WithInsuranceNumber(5, test::Numbered("g"))) + extra;
}

std::string File2001(const std::vector<std::string>& body)
{
    std::vector<std::string> lines = {"\"ЗГЛВ\",\"03.00\",\"ВЕЛТА\",\"2.50\"", "\"ОРГ\",\"1\"",
                                      "\"ОП\",\"16\",\"ОПИСЬ\",\"x\"",         "\"ТИП\",\"ИНДС\",\"3\",\"4\"",
                                      "\"ПАЧК\",1,2,3,4,5,6,7,8,9,10",         "\"СТАЖ\",1"};
    lines.insert(lines.end(), body.begin(), body.end());
    return test::RecordFile(lines);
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
    ConversionJob job;
    job.ProgramDir = program.Path();
    job.SourceName = "pfr00.01";
    job.SourcePath = data.Write("pfr00.01", bytes);
    EXPECT_TRUE(RecognizeSource(job)) << job.FailureReason;
    job.TargetDir = data.Write("out/keep", "").substr(0, data.Path().size() + 4);
    job.TargetName = job.SourceName;
    NoUser user;
    const bool ok = ConvertFile(job, user);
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
    for (auto at = copied.target.find(Cp866("\"ИН30\",g3")); at != std::string::npos;
         at = copied.target.find(Cp866("\"ИН30\",g3"), at + 1))
        ++rewritten;
    EXPECT_EQ(rewritten, 2u);

    const Converted refused = Convert(File2001({Record2001(""), Record2001(std::string(LineReader::kMaxLine, 'x'))}));
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.reason.find("строка 8"), std::string::npos) << refused.reason;
    EXPECT_EQ(refused.targetFolder, std::vector<std::string>{"keep"});
}

}  // namespace
}  // namespace tovrin
