#include "conversion/insurance_number.h"

#include <cstddef>
#include <string>

namespace tovrin {

namespace {

constexpr std::size_t kNumberLength = 14;  // NNN-NNN-NNN NN
constexpr long kLastUnchecked = 1001998;   // 001-001-998

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Shaped(std::string_view number)
{
    for (std::size_t i = 0; i < kNumberLength; ++i) {
        const char c = number[i];
        const bool ok = i == 3 || i == 7 ? c == '-' : i == 11 ? c == ' ' : IsDigit(c);
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace

int InsuranceControlNumber(std::string_view nineDigits)
{
    int sum = 0;
    for (std::size_t i = 0; i < nineDigits.size(); ++i)
        sum += (nineDigits[i] - '0') * static_cast<int>(9 - i);
    if (sum < 100)
        return sum;
    if (sum <= 101)
        return 0;
    const int rest = sum % 101;
    return rest == 100 ? 0 : rest;
}

std::optional<WrongInsuranceNumber> CheckInsuranceNumber(std::string_view field)
{
    if (field.size() == kNumberLength + 2 && field.front() == '"' && field.back() == '"')
        field = field.substr(1, kNumberLength);
    if (field.size() != kNumberLength || !Shaped(field))
        return std::nullopt;
    const std::string digits =
        std::string(field.substr(0, 3)) + std::string(field.substr(4, 3)) + std::string(field.substr(8, 3));
    if (std::stol(digits) <= kLastUnchecked)
        return std::nullopt;
    const int expected = InsuranceControlNumber(digits);
    const int written = (field[12] - '0') * 10 + (field[13] - '0');
    if (written == expected)
        return std::nullopt;
    return WrongInsuranceNumber{field, expected};
}

}  // namespace tovrin
