#pragma once

#include "report/variable_store.h"

#include <string>

namespace tovrin::adv61 {

// Sets the form's variables from the inventory and pack lines of the converted file: NomPach, kvart1..kvart4, Year, SumAll, SumBol, DateSost, KolDoc. Fields
// are taken as the file holds them. Throws IoError when the file cannot be read and
// ReportError when the quarter code or the month is not a whole number; variables set
// before the failure keep their values.
void SetInventoryVariables(const std::string& convertedFile, report::VariableStore& variables);

}  // namespace tovrin::adv61
