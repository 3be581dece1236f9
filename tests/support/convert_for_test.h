#pragma once

#include <string>

namespace tovrin {
struct ConversionJob;
class UserInterface;
}  // namespace tovrin

namespace tovrin::test {

class TempFolder;

// Writes `bytes` as `data`/`name`, recognises it into `job` and aims the target at
// `data`/out/`name`, creating that folder. True when recognition accepts the file; its refusal is
// in job.FailureReason. The program folder is whatever job.ProgramDir already says.
bool RecogniseForTest(ConversionJob& job, const TempFolder& data, const std::string& bytes,
                      const std::string& name = "pfr00.01");

// RecogniseForTest, which must accept the file (a test failure otherwise), then the conversion
// with `user`: what ConvertFile returns, the rest is in the job.
bool ConvertForTest(ConversionJob& job, const TempFolder& data, UserInterface& user, const std::string& bytes,
                    const std::string& name = "pfr00.01");

}  // namespace tovrin::test
