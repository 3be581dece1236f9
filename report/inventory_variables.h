#pragma once

#include "report/variable_store.h"

namespace tovrin {
struct ConversionJob;
}

namespace tovrin::report {

// Sets the form's variables from lines 3 and 4 of the converted file (job.TargetDir +
// job.SourceName): NomPach, kvart1..kvart4, Year, SumAll, SumBol, DateSost, KolDoc. Fields
// are taken as the file holds them. Throws IoError when the file cannot be read and
// ReportError when the quarter code or the month is not a whole number; variables set
// before the failure keep their values.
void SetInventoryVariables(const ConversionJob& job, VariableStore& variables);

}  // namespace tovrin::report
