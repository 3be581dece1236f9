/*
 * Validates insurance numbers written as NNN-NNN-NNN NN in record fields: a field is unquoted, its
 * shape checked character by character, then its nine digits are weighted 9 down to 1 and the sum
 * reduced to a two-digit control number compared with the last two digits. CheckInsuranceNumber
 * ignores fields of other shapes, while CheckRequiredInsuranceNumber names the fault of a blank,
 * misshaped, all-zero or wrongly controlled field. Numbers up to kLastUnchecked carry no control
 * number and pass the control check.
 */
#include "conversion/insurance_number.h"

#include <array>
#include <cstddef>

namespace tovrin {

namespace {

constexpr std::size_t kNumberLength = kInsuranceNumberLength;
// The nine digits read as one integer; a number at or below it gets no control check.
constexpr long kLastUnchecked = 1001998;  // 001-001-998
// Where the nine digits stand in NNN-NNN-NNN NN.
constexpr std::array<std::size_t, 9> kDigitAt = {0, 1, 2, 4, 5, 6, 8, 9, 10};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Digit(char c) { return c - '0'; }

// The field without the quotes around it, when it has both.
std::string_view Unquoted(std::string_view field)
{
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        return field.substr(1, field.size() - 2);
    return field;
}

bool Shaped(std::string_view number)
{
    if (number.size() != kNumberLength)
        return false;
    for (std::size_t i = 0; i < kNumberLength; ++i) {
        const char c = number[i];
        // Dashes at positions 3 and 7, a space at 11, digits everywhere else.
        const bool ok = i == 3 || i == 7 ? c == '-' : i == 11 ? c == ' ' : IsDigit(c);
        if (!ok)
            return false;
    }
    return true;
}

int ControlNumberOfSum(int sum)
{
    if (sum < 100)
        return sum;
    // Sums of 100 and 101 give 0; a sum of 205 gives 205 % 101 = 3, and 201 leaves 100, which
    // gives 0.
    if (sum <= 101)
        return 0;
    const int rest = sum % 101;
    return rest == 100 ? 0 : rest;
}

// The control number a shaped number should end in, its digits read in place; -1 when they
// are too small to carry one.
int ExpectedControlNumber(std::string_view shaped)
{
    long value = 0;
    int sum = 0;
    int weight = 9;
    for (const std::size_t at : kDigitAt) {
        // For 112-233-445: value 112233445, sum 9+8+14+12+15+12+12+8+5 = 95, so the control number
        // is 95.
        value = value * 10 + Digit(shaped[at]);
        sum += Digit(shaped[at]) * weight--;
    }
    return value <= kLastUnchecked ? -1 : ControlNumberOfSum(sum);
}

int WrittenControlNumber(std::string_view shaped) { return Digit(shaped[12]) * 10 + Digit(shaped[13]); }

}  // namespace

int InsuranceControlNumber(std::string_view nineDigits)
{
    int sum = 0;
    for (std::size_t i = 0; i < nineDigits.size(); ++i)
        sum += Digit(nineDigits[i]) * static_cast<int>(9 - i);
    return ControlNumberOfSum(sum);
}

std::optional<WrongInsuranceNumber> CheckInsuranceNumber(std::string_view field)
{
    // Only the bare length, or that plus two quotes, can hold a number; any other field gives
    // nullopt before a character is read.
    if (field.size() != kNumberLength && field.size() != kNumberLength + 2)
        return std::nullopt;
    const std::string_view number = Unquoted(field);
    if (!Shaped(number))
        return std::nullopt;
    const int expected = ExpectedControlNumber(number);
    if (expected < 0 || expected == WrittenControlNumber(number))
        return std::nullopt;
    return WrongInsuranceNumber{number, expected};
}

InsuranceNumberCheck CheckRequiredInsuranceNumber(std::string_view field)
{
    const std::string_view number = Unquoted(field);
    // A field that is empty or only spaces once unquoted is Missing.
    if (number.find_first_not_of(' ') == std::string_view::npos)
        return {InsuranceNumberFault::Missing, number, 0};
    if (!Shaped(number))
        return {InsuranceNumberFault::NotShaped, number, 0};
    // All zeros is shaped, yet refused here, since its value is too small for the control check to
    // catch it.
    if (number == "000-000-000 00")
        return {InsuranceNumberFault::AllZeros, number, 0};
    const int expected = ExpectedControlNumber(number);
    if (expected >= 0 && expected != WrittenControlNumber(number))
        return {InsuranceNumberFault::WrongControl, number, expected};
    return {InsuranceNumberFault::None, number, 0};
}

}  // namespace tovrin
