#pragma once

#include "conversion/conversion_rules.h"
#include "conversion/manual_requisites.h"
#include "record_text/record_fields.h"

#include <array>
#include <optional>
#include <string>

namespace tovrin {

struct ConversionRequest;
class RewriteWarnings;
class UserInterface;

// What the head rules read and leave behind while lines 1 to 4 are rewritten.
struct HeadContext {
    const ConversionRequest& Request;
    UserInterface& Ui;
    RewriteWarnings& Warnings;
    // The requisites typed so far: the request's, then what the dialog gave.
    std::optional<ManualRequisites>& Requisites;
    std::string PackCount;  // the pack line's count of documents, as written
    RecordFields Fields;    // the fields of the line last split
};

// One head line's rule: the source line in, the line to write out (code page 866).
using HeadRule = std::string (*)(const std::string& line, HeadContext& context);

// The rules for head lines 1 to 4 (index 0 to 3) of a rule set.
const std::array<HeadRule, 4>& HeadRules(ConversionRules rules);

}  // namespace tovrin
