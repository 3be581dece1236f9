#pragma once

#include "files/line_reader.h"
#include "record_check/check_options.h"
#include "record_check/check_report.h"

#include <optional>

namespace tovrin::record_check {

// The check in two parts at once of the file `reader` has open (from its start): the findings
// of the check in one pass, or nothing when the file does not divide (a head that stops the
// check, no record where the second part would start) or the parts cannot be joined exactly.
// Every part reads the file `reader` opened, whatever its name comes to mean meanwhile.
std::optional<CheckReport> CheckInParts(LineReader& reader, const CheckOptions& options);

}  // namespace tovrin::record_check
