#include "tests/support/convert_for_test.h"

#include "conversion/conversion_job.h"
#include "conversion/convert_file.h"
#include "conversion/recognize_source.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tovrin::test {

bool RecogniseForTest(ConversionJob& job, const TempFolder& data, const std::string& bytes, const std::string& name)
{
    job.SourceName = name;
    job.SourcePath = data.Write(name, bytes);
    const bool accepted = RecognizeSource(job);
    job.TargetDir = data.Path() + "out/";
    job.TargetName = name;
    std::filesystem::create_directories(job.TargetDir);
    return accepted;
}

bool ConvertForTest(ConversionJob& job, const TempFolder& data, UserInterface& user, const std::string& bytes,
                    const std::string& name)
{
    EXPECT_TRUE(RecogniseForTest(job, data, bytes, name)) << "fixture not accepted: " << job.FailureReason;
    return ConvertFile(job, user);
}

}  // namespace tovrin::test
