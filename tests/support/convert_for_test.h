#pragma once

#include "conversion/conversion_summary.h"
#include "conversion/conversion_warning.h"
#include "conversion/manual_requisites.h"
#include "conversion/warning_tally.h"
#include "files/system_calls.h"
#include "record_check/check_report.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tovrin {
struct ConversionRequest;
class UserInterface;
}  // namespace tovrin

namespace tovrin::test {

class TempFolder;

// One source recognised and converted as the tests drive it: what is asked, and what came
// back, side by side for the assertions.
struct ConversionRun {
    static constexpr std::size_t kKeptWarnings = WarningTally::kKept;

    // Asked.
    std::string ProgramDir;  // ending in '/'
    std::string SourceName;
    std::string SourcePath;
    std::string TargetDir;  // ending in '/'
    std::string TargetName;
    std::optional<ManualRequisites> Requisites;  // typed before
    bool FailOnWarnings = false;
    bool OverwriteTarget = true;
    const SystemCalls* Calls = &RealSystemCalls();

    // What recognition found (a test may set them itself), or why it refused.
    std::string SourceVersion;
    bool IsSummary = false;
    std::string KeptLine5;

    // What the last conversion gave back.
    std::string FailureReason;  // also recognition's refusal
    bool TargetExisted = false;
    std::vector<ConversionWarning> Warnings;
    std::map<WarningKind, long long> WarningCounts;
    long long WarningCount = 0;
    ConversionSummary Summary;
    // The check's findings on the new file (of a refusal by the check, when it refused).
    record_check::CheckReport Verdict;
    bool RefusedByCheck = false;

    std::string TargetPath() const { return TargetDir + TargetName; }
    WarningTally Tally() const { return {Warnings, WarningCounts, WarningCount}; }
};

// RecognizeSource on run.SourcePath: true when accepted, with what it found in the run; the
// refusal's reason in run.FailureReason otherwise.
bool Recognise(ConversionRun& run);

// ConvertFile with what the run asks: true when the target was written (or needed no
// writing); the outcome or the failure in the run.
bool Convert(ConversionRun& run, UserInterface& user);

// Writes `bytes` as `data`/`name`, recognises it into `run` and aims the target at
// `data`/out/`name`, creating that folder. True when recognition accepts the file; its refusal is
// in run.FailureReason. The program folder is whatever run.ProgramDir already says.
bool RecogniseForTest(ConversionRun& run, const TempFolder& data, const std::string& bytes,
                      const std::string& name = "pfr00.01");

// RecogniseForTest, which must accept the file (a test failure otherwise), then the conversion
// with `user`: what Convert returns, the rest is in the run.
bool ConvertForTest(ConversionRun& run, const TempFolder& data, UserInterface& user, const std::string& bytes,
                    const std::string& name = "pfr00.01");

}  // namespace tovrin::test
