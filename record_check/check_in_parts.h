#pragma once

#include "files/system_calls.h"
#include "record_check/check_options.h"
#include "record_check/check_report.h"

#include <optional>
#include <string>

namespace tovrin::record_check {

// The check of a large file in two parts at once: the findings of the check in one pass, or
// nothing when the file does not divide (too small, a head that stops the check, no record
// where the second part would start) or the parts cannot be joined exactly.
std::optional<CheckReport> CheckInParts(const std::string& path, const SystemCalls& sys, const CheckOptions& options);

}  // namespace tovrin::record_check
