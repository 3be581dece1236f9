#pragma once

#include "conversion/plan_step.h"
#include "conversion/recognize_source.h"

#include <string>

namespace tovrin {

// Whether anything stands at `path`, a dangling symbolic link or a folder included: converting
// would replace it.
bool TargetTaken(const std::string& path);

// The one plan for the wizard and tovrin-convert: refuse what recognition refused, skip (or
// ask, in the wizard) when the target is taken without `overwrite`, else go.
PlanStep PlanConversion(const RecognitionResult& recognition, const std::string& targetPath, bool overwrite);

}  // namespace tovrin
