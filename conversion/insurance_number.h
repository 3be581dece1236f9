#pragma once

#include <optional>
#include <string_view>

namespace tovrin {

// An insurance number "NNN-NNN-NNN NN" in a field of a record (in quotes or not) whose
// control number (the last two digits) is wrong.
struct WrongInsuranceNumber {
    std::string_view Number;  // "112-233-445 00", without quotes
    int Expected = 0;         // the control number it should have, 0 to 99
};

// Checks a field: a cheap length test first, then the shape, then the control number. A
// field of another shape, a number up to 001-001-998 (these are not checked) and a right
// number give nullopt.
std::optional<WrongInsuranceNumber> CheckInsuranceNumber(std::string_view field);

// The control number of the nine digits of an insurance number: the digits weighted 9 down
// to 1; a sum under 100 is the control number itself, 100 and 101 give 0, a larger sum is
// taken modulo 101, where 100 gives 0 again.
int InsuranceControlNumber(std::string_view nineDigits);

}  // namespace tovrin
