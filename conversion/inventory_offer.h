#pragma once

#include "files/system_calls.h"

#include <string>

namespace tovrin {

struct SourceRecognition;

// Whether a converted file gets the АДВ-6-1 inventory: what the 2000 and 2001 rules wrote
// (not a summary, not a file already in 04.00), when the program folder `programDir` holds its company
// table as a file (looked for through `sys`).
bool InventoryOffered(const SourceRecognition& source, const std::string& programDir,
                      const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
