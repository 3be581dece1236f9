#pragma once

#include "conversion/conversion_warning.h"
#include "record_text/record_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tovrin {

// What the 2000 and 2001 rules converted, as the target holds it.
struct ConversionSummary {
    bool HasTotals = false;           // false for the summary rules and the 04.00 copy
    long long IndividualRecords = 0;  // individual records rewritten
    std::string FirstTotal;           // line 3, field 15, as written
    std::string SecondTotal;          // line 3, field 16, as written
};

// The state of one run of the wizard. One object lives for the whole process and is
// passed by reference to every operation that works on it.
struct ConversionJob {
    // Folder of the running program (or the one a caller chose), always ending in '/'.
    std::string ProgramDir;

    int Step = 0;               // wizard step, 1 to 4
    std::string SourceName;     // chosen file's name without folder
    std::string SourcePath;     // chosen file's full path
    std::string TargetDir;      // target folder, ending in '/'
    std::string TargetName;     // always the source's name
    std::string SourceVersion;  // characters 9 to 13 of the source's line 1
    bool IsSummary = false;     // the source is a summary file
    std::string KeptLine5;      // line 5 of the source (or line 4), code page 866
    std::string ManualInn;      // typed requisites, code page 1251, at most 255 bytes (866 in the file)
    std::string ManualKpp;
    std::array<std::int64_t, 2> Totals{};  // ten-thousandths

    // The fields of the line last given to SplitFields.
    RecordFields Fields;

    // Why the last ConvertFile returned false: file, line, field and what was wrong (UTF-8).
    // After RecognizeSource refused a file: what more can be said about it, if anything.
    std::string FailureReason;

    // A conversion with warnings fails and writes no target.
    bool FailOnWarnings = false;
    // False: an existing target is kept, also one that appears while the conversion runs;
    // the conversion then fails with TargetExisted set.
    bool OverwriteTarget = true;
    bool TargetExisted = false;
    // What the last ConvertFile noticed, in line order. Of each kind only the first
    // kKeptWarnings are kept (a file can hold one on every line), so that a kind that comes
    // late is never crowded out; WarningCounts counts each kind in full, WarningCount all.
    static constexpr std::size_t kKeptWarnings = 100;
    std::vector<ConversionWarning> Warnings;
    std::map<WarningKind, long long> WarningCounts;
    long long WarningCount = 0;
    // Set by a successful ConvertFile.
    ConversionSummary Summary;

    std::string TargetPath() const { return TargetDir + TargetName; }
};

}  // namespace tovrin
