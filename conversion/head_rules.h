#pragma once

#include "conversion/convert_file.h"

#include <array>
#include <string>

namespace tovrin {

struct ConversionJob;
class RewriteWarnings;
class UserInterface;

// What the head rules read and leave behind while lines 1 to 4 are rewritten.
struct HeadContext {
    ConversionJob& Job;
    UserInterface& Ui;
    RewriteWarnings& Warnings;
    std::string PackCount;  // the pack line's count of documents, as written
};

// One head line's rule: the source line in, the line to write out (code page 866).
using HeadRule = std::string (*)(const std::string& line, HeadContext& context);

// The rules for head lines 1 to 4 (index 0 to 3) of a rule set.
const std::array<HeadRule, 4>& HeadRules(ConversionRules rules);

}  // namespace tovrin
