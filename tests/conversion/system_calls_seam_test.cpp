#include "conversion/recognize_source.h"
#include "files/system_calls.h"
#include "tests/support/convert_for_test.h"
#include "tests/support/fake_user.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace tovrin {
namespace {

// The real system, noting every path opened and every name given.
class NotingSystemCalls : public SystemCalls {
public:
    int Open(const char* path, int flags, mode_t mode) const override
    {
        paths.emplace_back(path);
        return SystemCalls::Open(path, flags, mode);
    }
    int Linkat(int fd, const char* newPath) const override
    {
        paths.emplace_back(newPath);
        return SystemCalls::Linkat(fd, newPath);
    }
    int Rename(const char* from, const char* to) const override
    {
        paths.emplace_back(to);
        return SystemCalls::Rename(from, to);
    }
    int RenameNoReplace(const char* from, const char* to) const override
    {
        paths.emplace_back(to);
        return SystemCalls::RenameNoReplace(from, to);
    }

    bool Touched(const std::string& prefix) const
    {
        return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
    }

    mutable std::vector<std::string> paths;
};

// Recognition and the conversion reach the source, the program folder's temporary file and
// the target through the system calls they are given, so that another file system can stand
// in for the real one.
TEST(SystemCallsSeam, RecognitionAndConversionGoThroughTheCallsGiven)
{
    test::TempFolder program;
    test::TempFolder data;
    const std::string bytes = test::RecordFile(test::File2000({test::Record2000("1", "2"), "\"СТАЖ\""}));
    const std::string source = data.Write("pfr00.01", bytes);

    NotingSystemCalls recognising;
    EXPECT_TRUE(std::holds_alternative<SourceRecognition>(RecognizeSource(source, recognising)));
    EXPECT_TRUE(recognising.Touched(source));

    NotingSystemCalls converting;
    test::ConversionRun job;
    job.ProgramDir = program.Path();
    ASSERT_TRUE(test::RecogniseForTest(job, data, bytes)) << job.FailureReason;
    job.Calls = &converting;
    test::FakeUser user;
    ASSERT_TRUE(test::Convert(job, user)) << job.FailureReason;
    EXPECT_TRUE(converting.Touched(source));
    EXPECT_TRUE(converting.Touched(program.Path() + "TMP/"));
    EXPECT_TRUE(converting.Touched(job.TargetDir));
}

}  // namespace
}  // namespace tovrin
