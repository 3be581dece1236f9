#include "conversion/conversion_job.h"
#include "conversion/convert_file.h"
#include "conversion/recognize_source.h"
#include "conversion/user_interface.h"
#include "record_check/check_record_file.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tovrin {
namespace {

// Types valid requisites when the 2000 rules ask for them.
class TypingUser : public UserInterface {
public:
    void ShowMessage(const std::string&) override { }
    bool AskRequisites(ConversionJob& job, const std::string&) override
    {
        job.ManualInn = "7707083893";
        job.ManualKpp = "770101001";
        return true;
    }
};

// A clean 2000 or 2001 pack, converted, is a 04.00 pack the check passes clean: the
// conversion and the check agree on what every field is.
TEST(ConvertedPack, CleanSourcesConvertIntoFilesTheCheckPasses)
{
    const std::vector<test::RealPackOptions> packs = {
        {"02.50", "ИНДС", 0, 2000, 3}, {"03.00", "ИНДС", 0, 2001, 3}, {"03.00", "ИНДС", 3, 2001, 2}};
    for (const auto& options : packs) {
        const test::TempFolder program;
        const test::TempFolder data;
        std::filesystem::create_directories(data.Path() + "out");
        ConversionJob job;
        job.ProgramDir = program.Path();
        job.SourceName = "pfr00.01";
        job.SourcePath = data.Write(job.SourceName, test::RecordFile(test::RealPack(options)));
        ASSERT_TRUE(record_check::CheckRecordFile(job.SourcePath).Shown().empty()) << options.version;
        ASSERT_TRUE(RecognizeSource(job)) << options.version;
        job.TargetDir = data.Path() + "out/";
        job.TargetName = job.SourceName;
        TypingUser user;
        ASSERT_TRUE(ConvertFile(job, user)) << job.FailureReason;
        EXPECT_EQ(job.WarningCount, 0) << options.version;
        const auto report = record_check::CheckRecordFile(job.TargetPath());
        std::string found;
        for (const auto& finding : report.Shown())
            found += std::to_string(finding.Line) + ":" + std::to_string(finding.Column) + ": " + finding.Text + "\n";
        EXPECT_EQ(found, "") << options.version;
        EXPECT_EQ(report.Errors() + report.Warnings(), 0) << options.version;
    }
}

}  // namespace
}  // namespace tovrin
