#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tovrin {

// Checks of an insurance number "NNN-NNN-NNN NN" as a record holds it, in its quotes or
// not. Plain functions over the field's bytes: nothing is allocated or copied, so they can
// run on every record of a large file and serve any checker of record lines.

// Characters of "NNN-NNN-NNN NN", without quotes.
inline constexpr std::size_t kInsuranceNumberLength = 14;

// What is wrong with the field that must hold a record's insurance number.
enum class InsuranceNumberFault {
    None,          // a number that can be right
    Missing,       // empty, or only blanks between its quotes
    NotShaped,     // not NNN-NNN-NNN NN: letters, other separators, another length
    AllZeros,      // 000-000-000 00
    WrongControl,  // the control number (the last two digits) does not fit the nine before it
};

struct InsuranceNumberCheck {
    InsuranceNumberFault Fault = InsuranceNumberFault::None;
    std::string_view Number;  // the field without its quotes
    int Expected = 0;         // WrongControl: the control number it should have, 0 to 99
};

// True when `number` (without quotes) is of the shape NNN-NNN-NNN NN: the shape both the
// conversion's warnings and the check of a record file ask for.
bool IsInsuranceNumberShaped(std::string_view number);

// The field that must hold an insurance number. Numbers up to 001-001-998 carry no control
// number that can be checked; of them only 000-000-000 00 is told.
InsuranceNumberCheck CheckRequiredInsuranceNumber(std::string_view field);

// An insurance number "NNN-NNN-NNN NN" in any field whose control number is wrong.
struct WrongInsuranceNumber {
    std::string_view Number;  // "112-233-445 00", without quotes
    int Expected = 0;         // the control number it should have, 0 to 99
};

// Checks a field that may hold an insurance number: a cheap length test first, then the
// shape, then the control number. A field of another shape, a number up to 001-001-998
// (these are not checked) and a right number give nullopt.
std::optional<WrongInsuranceNumber> CheckInsuranceNumber(std::string_view field);

// The control number of the nine digits of an insurance number: the digits weighted 9 down
// to 1; a sum under 100 is the control number itself, 100 and 101 give 0, a larger sum is
// taken modulo 101, where 100 gives 0 again.
int InsuranceControlNumber(std::string_view nineDigits);

}  // namespace tovrin
