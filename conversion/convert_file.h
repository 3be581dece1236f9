#pragma once

#include "conversion/conversion_outcome.h"
#include "conversion/conversion_rules.h"
#include "conversion/failed_conversion.h"

#include <variant>

namespace tovrin {

struct ConversionRequest;
class UserInterface;

// A conversion that wrote its target, or one that wrote nothing, with why.
using ConversionResult = std::variant<ConversionOutcome, FailedConversion>;

// Writes request.SourcePath into request.TargetPath() in format 04.00. The outcome says what
// was written (or that nothing needed writing). A failure says which file, line and field
// failed and why; the source and any old target are left exactly as they were, and no
// temporary file is left in the target folder.
// Either way the warnings tell what the format made the rewrite drop or guess (found while
// reading, changing no output byte); with request.FailOnWarnings any of them fails the file
// before the target is touched.
// The program folder's temporary file is used by one conversion at a time; when another
// holds it, ui.WaitForProgramFolder decides between waiting and failing.
ConversionResult ConvertFile(const ConversionRequest& request, UserInterface& ui);

}  // namespace tovrin
