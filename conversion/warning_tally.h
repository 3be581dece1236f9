#pragma once

#include "conversion/conversion_warning.h"

#include <cstddef>
#include <map>
#include <vector>

namespace tovrin {

// What a conversion noticed, in line order. Of each kind only the first kKept are kept (a
// file can hold one on every line), so that a kind that comes late is never crowded out;
// Counts counts each kind in full, Count all of them.
struct WarningTally {
    static constexpr std::size_t kKept = 100;
    std::vector<ConversionWarning> Kept;
    std::map<WarningKind, long long> Counts;
    long long Count = 0;
};

}  // namespace tovrin
