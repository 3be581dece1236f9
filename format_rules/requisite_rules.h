#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

// Why an insurer's requisite cannot be right, in two lengths: a few words for the hint under
// the requisites dialog's boxes, and the full reason for a warning or a finding.
struct RequisiteDoubt {
    std::string Hint;  // "нужно 10 или 12 цифр"
    std::string Reason;  // "ИНН состоит из 10 цифр (организация) или 12 (предприниматель)"
};

// An INN: empty, "0", not 10 or 12 digits, all zeros, or wrong check digits. nullopt when it can be
// right. The value is taken byte by byte: only ASCII digits count.
std::optional<RequisiteDoubt> InnDoubt(std::string_view inn);

// A KPP: empty, "0", or not of the shape NNNNPPNNN (4 digits, 2 digits or capital Latin
// letters, 3 digits).
std::optional<RequisiteDoubt> KppDoubt(std::string_view kpp);

}  // namespace tovrin
