/*
 * Looks up the display words for finding kinds and severities in record_check_messages.
 */
#include "record_check/finding.h"

#include "record_check/record_check_messages.h"

namespace tovrin::record_check {

std::string_view KindTitle(FindingKind kind) { return record_check_messages::KindTitle(static_cast<int>(kind)); }

std::string_view SeverityName(Severity severity)
{
    // Any severity other than Error gets the warning word.
    return record_check_messages::SeverityName(severity == Severity::Error);
}

}  // namespace tovrin::record_check
