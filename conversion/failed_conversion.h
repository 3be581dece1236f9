#pragma once

#include "conversion/manual_requisites.h"
#include "conversion/warning_tally.h"
#include "record_check/check_report.h"

#include <optional>
#include <string>

namespace tovrin {

// A conversion that wrote nothing: the source and any old target are as they were.
struct FailedConversion {
    // Which file, line and field failed and why, in words for the user (UTF-8).
    std::string Reason{};
    // The target was there (or appeared meanwhile) and the request did not allow replacing it.
    bool TargetExisted = false;
    // What was noticed before the failure (with FailOnWarnings, what failed it).
    WarningTally Warnings{};
    // The new file was complete, but the request refuses a file the fund would not take
    // (FailOnWarnings) and the check found errors in it: these.
    std::optional<record_check::CheckReport> RefusingVerdict{};
    std::optional<ManualRequisites> Requisites{};
};

}  // namespace tovrin
