#include "conversion/convert_file.h"
#include "record_check/check_record_file.h"
#include "tests/support/convert_for_test.h"
#include "tests/support/fake_user.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tovrin {
namespace {

struct CleanSource {
    test::RealPackOptions options;
    std::vector<std::string> messages;  // what the conversion shows on the way
};

// A clean source of every rule, converted, is a 04.00 pack the check passes clean, and the
// conversion warns of nothing: the conversion and the check agree on what every field is.
TEST(ConvertedPack, CleanSourcesConvertIntoFilesTheCheckPasses)
{
    const std::vector<CleanSource> sources = {
        {{"02.50", "ИНДС", 0, 2000, 3}, {}},                           // 2000 rules
        {{"03.00", "ИНДС", 0, 2001, 3}, {}},                           // 2001 rules
        {{"03.00", "ИНДС", 3, 2001, 2}, {}},                           // 2001 rules, a quarter
        {{"03.00", "СВОД", 0, 2001, 2}, {}},                           // summary rules
        {{"04.00", "ИН30", 0, 2002, 2}, {"Данные в формате 04.00!"}},  // the 04.00 copy
        {{"04.00", "СВОД", 1, 2002, 2}, {"Данные в формате 04.00!"}},  // a 04.00 summary: the copy
    };
    for (const auto& [options, messages] : sources) {
        const std::string name = options.version + " " + options.kind;
        const test::TempFolder program;
        const test::TempFolder data;
        test::ConversionRun job;
        job.ProgramDir = program.Path();
        const bool recognised = test::RecogniseForTest(job, data, test::RecordFile(test::RealPack(options)));
        ASSERT_TRUE(record_check::CheckRecordFile(job.SourcePath).Shown().empty()) << name;
        ASSERT_TRUE(recognised) << name;
        test::FakeUser user;
        ASSERT_TRUE(test::Convert(job, user)) << name << ": " << job.FailureReason;
        EXPECT_EQ(job.WarningCount, 0) << name;
        EXPECT_EQ(user.messages, messages) << name;
        const auto report = record_check::CheckRecordFile(job.TargetPath());
        std::string found;
        for (const auto& finding : report.Shown())
            found += std::to_string(finding.Line) + ":" + std::to_string(finding.Column) + ": " + finding.Text + "\n";
        EXPECT_EQ(found, "") << name;
        EXPECT_EQ(report.Errors() + report.Warnings(), 0) << name;
    }
}

}  // namespace
}  // namespace tovrin
