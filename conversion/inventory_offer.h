#pragma once

namespace tovrin {

struct ConversionJob;

// Whether a converted file gets the АДВ-6-1 inventory: what the 2000 and 2001 rules wrote
// (not a summary, not a file already in 04.00), when the program folder holds its company
// table as a file.
bool InventoryOffered(const ConversionJob& job);

}  // namespace tovrin
