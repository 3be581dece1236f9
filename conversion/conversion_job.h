#pragma once

#include "record_fields.h"

#include <array>
#include <cstdint>
#include <string>

namespace tovrin {

// The state of one run of the wizard. One object lives for the whole process and is
// passed by reference to every operation that works on it.
struct ConversionJob {
    // Folder of the running program (or the one a caller chose), always ending in '/'.
    std::string ProgramDir;

    int Step = 0;                 // wizard step, 1 to 4
    std::string SourceName;       // chosen file's name without folder
    std::string SourcePath;       // chosen file's full path
    std::string TargetDir;        // target folder, ending in '/'
    std::string TargetName;       // always the source's name
    std::string SourceVersion;    // characters 9 to 13 of the source's line 1
    bool IsSummary = false;       // the source is a summary file
    std::string KeptLine5;        // line 5 of the source (or line 4), code page 866
    std::string ManualInn;        // typed requisites, code page 1251, at most 255 bytes
    std::string ManualKpp;
    std::array<std::int64_t, 2> Totals{};  // ten-thousandths

    // The fields of the line last given to SplitFields.
    RecordFields Fields;

    // Why the last ConvertFile returned false: file, line, field and what was wrong (UTF-8).
    // After RecognizeSource refused a file: what more can be said about it, if anything.
    std::string FailureReason;

    std::string TargetPath() const { return TargetDir + TargetName; }
};

}  // namespace tovrin
