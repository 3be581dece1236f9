#pragma once

#include <string>

namespace tovrin {

// What recognition found in a record file it accepted, for the conversion.
struct SourceRecognition {
    std::string Version;     // characters 9 to 13 of line 1
    bool IsSummary = false;  // the file is a summary file
    std::string KeptLine5;   // line 5 (or line 4 when there is no fifth), code page 866
};

}  // namespace tovrin
