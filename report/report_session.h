#pragma once

#include "report/preview_settings.h"
#include "report/variable_store.h"

namespace tovrin::report {

// The report engine's state for one run of the program: the variables (a value stays until
// it is set again) and the preview's zoom and scroll positions.
struct ReportSession {
    VariableStore variables;
    PreviewSettings preview;
};

}  // namespace tovrin::report
