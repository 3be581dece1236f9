#pragma once

#include <string>

namespace tovrin {

// What the 2000 and 2001 rules converted, as the target holds it.
struct ConversionSummary {
    bool HasTotals = false;           // false for the summary rules and the 04.00 copy
    long long IndividualRecords = 0;  // individual records rewritten
    std::string FirstTotal;           // line 3, field 15, as written
    std::string SecondTotal;          // line 3, field 16, as written
};

}  // namespace tovrin
