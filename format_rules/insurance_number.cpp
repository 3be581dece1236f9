#include "format_rules/insurance_number.h"

#include <array>
#include <cstddef>

namespace tovrin {

namespace {

constexpr std::size_t kNumberLength = kInsuranceNumberLength;
constexpr int kLastUnchecked = 1001998;  // 001-001-998
// Where the nine digits stand in NNN-NNN-NNN NN, and the control number's two.
constexpr std::array<std::size_t, 9> kDigitAt = {0, 1, 2, 4, 5, 6, 8, 9, 10};
constexpr std::size_t kControlAt = 12;

// The field without the quotes around it, when it has both.
std::string_view Unquoted(std::string_view field)
{
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        return field.substr(1, field.size() - 2);
    return field;
}

// What a number of the shape NNN-NNN-NNN NN holds, its digits read in place.
struct Digits {
    int value = 0;    // the nine digits as one number
    int sum = 0;      // the nine digits weighted 9 down to 1
    int control = 0;  // the last two digits
};

// The value of a decimal digit, or a value above 9 for any other byte.
unsigned DigitValue(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'}; }

// False when `number` is not of the shape NNN-NNN-NNN NN. Read on every record of a large
// file: the bytes are tested together and the early return is taken once.
bool ReadShaped(std::string_view number, Digits& digits)
{
    if (number.size() != kNumberLength || number[3] != '-' || number[7] != '-' || number[11] != ' ')
        return false;
    unsigned value = 0;
    unsigned sum = 0;
    unsigned weight = 9;
    unsigned worst = 0;  // the largest digit value seen: above 9 when a byte is no digit
    for (const std::size_t at : kDigitAt) {
        const unsigned digit = DigitValue(number[at]);
        worst = digit > worst ? digit : worst;
        value = value * 10 + digit;
        sum += digit * weight--;
    }
    const unsigned tens = DigitValue(number[kControlAt]);
    const unsigned ones = DigitValue(number[kControlAt + 1]);
    if (worst > 9 || tens > 9 || ones > 9)
        return false;
    digits = {static_cast<int>(value), static_cast<int>(sum), static_cast<int>(tens * 10 + ones)};
    return true;
}

int ControlNumberOfSum(int sum)
{
    if (sum < 100)
        return sum;
    if (sum <= 101)
        return 0;
    const int rest = sum % 101;
    return rest == 100 ? 0 : rest;
}

// The control number a number should end in; -1 when its digits are too small to carry one.
int ExpectedControlNumber(const Digits& digits)
{
    return digits.value <= kLastUnchecked ? -1 : ControlNumberOfSum(digits.sum);
}

}  // namespace

bool IsInsuranceNumberShaped(std::string_view number)
{
    Digits digits;
    return ReadShaped(number, digits);
}

int InsuranceControlNumber(std::string_view nineDigits)
{
    int sum = 0;
    for (std::size_t i = 0; i < nineDigits.size(); ++i)
        sum += (nineDigits[i] - '0') * static_cast<int>(9 - i);
    return ControlNumberOfSum(sum);
}

std::optional<WrongInsuranceNumber> CheckInsuranceNumber(std::string_view field)
{
    if (field.size() != kNumberLength && field.size() != kNumberLength + 2)
        return std::nullopt;
    const std::string_view number = Unquoted(field);
    Digits digits;
    if (!ReadShaped(number, digits))
        return std::nullopt;
    const int expected = ExpectedControlNumber(digits);
    if (expected < 0 || expected == digits.control)
        return std::nullopt;
    return WrongInsuranceNumber{number, expected};
}

InsuranceNumberCheck CheckRequiredInsuranceNumber(std::string_view field)
{
    const std::string_view number = Unquoted(field);
    Digits digits;
    if (!ReadShaped(number, digits)) {
        const bool blank = number.find_first_not_of(' ') == std::string_view::npos;
        return {blank ? InsuranceNumberFault::Missing : InsuranceNumberFault::NotShaped, number, 0};
    }
    if (digits.value == 0 && digits.control == 0)
        return {InsuranceNumberFault::AllZeros, number, 0};
    const int expected = ExpectedControlNumber(digits);
    if (expected >= 0 && expected != digits.control)
        return {InsuranceNumberFault::WrongControl, number, expected};
    return {InsuranceNumberFault::None, number, 0};
}

}  // namespace tovrin
