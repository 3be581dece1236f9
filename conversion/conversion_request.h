#pragma once

#include "conversion/manual_requisites.h"
#include "conversion/source_recognition.h"
#include "files/system_calls.h"

#include <optional>
#include <string>

namespace tovrin {

// One conversion asked for: which file, what recognition found in it, where the new file goes
// and how.
struct ConversionRequest {
    std::string SourcePath;
    SourceRecognition Source;
    std::string TargetDir;   // ending in '/'
    std::string TargetName;  // the source's name
    // The program folder (for TMP/tmp.txt and the company table), ending in '/'.
    std::string ProgramDir;
    // Requisites typed earlier in this run: what a requisites dialog closed without OK leaves.
    std::optional<ManualRequisites> Requisites;
    // A conversion with warnings fails and writes no target.
    bool FailOnWarnings = false;
    // False: an existing target is kept, also one that appears while the conversion runs.
    bool OverwriteTarget = true;
    // Every file the conversion opens, writes, locks or renames goes through these.
    const SystemCalls& Calls = RealSystemCalls();

    std::string TargetPath() const { return TargetDir + TargetName; }
};

}  // namespace tovrin
