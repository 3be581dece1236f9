#include "conversion/convert_file.h"
#include "record_check/check_record_file.h"
#include "tests/support/convert_for_test.h"
#include "tests/support/fake_user.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

// A clean 2000 or 2001 pack, converted, is a 04.00 pack the check passes clean: the
// conversion and the check agree on what every field is.
TEST(ConvertedPack, CleanSourcesConvertIntoFilesTheCheckPasses)
{
    const std::vector<test::RealPackOptions> packs = {
        {"02.50", "ИНДС", 0, 2000, 3}, {"03.00", "ИНДС", 0, 2001, 3}, {"03.00", "ИНДС", 3, 2001, 2}};
    for (const auto& options : packs) {
        const test::TempFolder program;
        const test::TempFolder data;
        test::ConversionRun job;
        job.ProgramDir = program.Path();
        const bool recognised = test::RecogniseForTest(job, data, test::RecordFile(test::RealPack(options)));
        ASSERT_TRUE(record_check::CheckRecordFile(job.SourcePath).Shown().empty()) << options.version;
        ASSERT_TRUE(recognised) << options.version;
        test::FakeUser user;
        ASSERT_TRUE(test::Convert(job, user)) << job.FailureReason;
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
