#pragma once

#include "conversion/conversion_summary.h"
#include "conversion/manual_requisites.h"
#include "conversion/target_and_source.h"
#include "conversion/warning_tally.h"
#include "record_check/check_report.h"

#include <optional>

namespace tovrin {

// A conversion that wrote its target (or, for a file already in 04.00, copied it or found
// it standing there).
struct ConversionOutcome {
    bool Copied = false;  // the file was in 04.00: copied as it is, not rewritten
    // What stood at the target before: the source itself, another name of it, or neither.
    TargetIs Target = TargetIs::Elsewhere;
    ConversionSummary Summary{};  // the records and totals written
    WarningTally Warnings{};      // what the format made the rewrite drop or guess
    // The program's own check of the file as it now stands at the target: whether the fund
    // takes it, and why not.
    record_check::CheckReport Verdict{};
    // The requisites typed during this conversion or before it, for the next one.
    std::optional<ManualRequisites> Requisites{};
};

}  // namespace tovrin
