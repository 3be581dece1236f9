#pragma once

#include "preview/preview_settings.h"
#include "report/variable_store.h"

namespace tovrin::preview {

// The report engine's state for one run of the program: the variables (a value stays until
// it is set again) and the preview's zoom and scroll positions.
struct ReportSession {
    report::VariableStore variables;
    PreviewSettings preview;
};

}  // namespace tovrin::preview
