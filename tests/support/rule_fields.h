#pragma once

#include <string_view>

namespace tovrin::test {

// The fields of a source record and head that the 2000 and 2001 rules read and keep, as the
// format gives them: what the line layouts must name.
struct RuleFields {
    std::string_view newKind;  // the individual record's new kind, unquoted
    int firstKept;             // fields firstKept..lastKept follow the new kind
    int lastKept;
    int firstAmount;        // added to the first total
    int secondAmount;       // added to the second total
    int packDocumentCount;  // field of source line 4 holding the count of documents
    int keptQuarter;        // fields of the kept line 5 that end the inventory line
    int keptYear;
    int insuranceNumber;  // the individual record's insurance number
};

inline constexpr RuleFields kRules2000{"ИН20", 2, 21, 17, 18, 3, 8, 9, 4};
inline constexpr RuleFields kRules2001{"ИН30", 3, 23, 19, 20, 4, 9, 10, 5};

}  // namespace tovrin::test
