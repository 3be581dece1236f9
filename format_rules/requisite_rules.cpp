/*
 * Judges an insurer's INN and KPP by their form. Each check returns a RequisiteDoubt with a short
 * hint and a full reason, or nullopt when the value can be right. Both checks first refuse an
 * empty value or "0". The INN then needs 10 or 12 ASCII digits, not all zeros, ending in check
 * digits computed from the digits before them. The KPP needs nine characters in the 4-2-3 shape.
 */
#include "format_rules/requisite_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tovrin {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// A check digit of the INN: the weighted sum of the digits before it, modulo 11, modulo 10.
char CheckDigit(std::string_view digits, const int* weights)
{
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i)
        sum += (digits[i] - '0') * weights[i];
    // The double modulo maps a remainder of 10 to digit '0'. For example, a sum of 76 gives 76 %
    // 11 = 10, then 10 % 10 = 0.
    return static_cast<char>('0' + sum % 11 % 10);
}

// The check digits the INN should end in: one for 10 digits, two for 12.
std::string ExpectedCheckDigits(std::string_view inn)
{
    static constexpr std::array<int, 9> kWeights10 = {2, 4, 10, 3, 5, 9, 4, 6, 8};
    static constexpr std::array<int, 11> kWeights12 = {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
    if (inn.size() == 10)
        return std::string(1, CheckDigit(inn.substr(0, 9), kWeights10.data()));
    // For 12 digits, the eleventh digit is computed from the first ten, using the weights from the
    // second on (7, 2, 4, …). The twelfth is then computed from those ten plus the computed
    // eleventh, using all eleven weights.
    std::string first11(inn.substr(0, 10));
    first11 += CheckDigit(first11, kWeights12.data() + 1);
    return std::string(1, first11[10]) + CheckDigit(first11, kWeights12.data());
}

// Shared by both checks: "0" is reported as a requisite left unset rather than as a malformed one.
std::optional<RequisiteDoubt> NotGiven(std::string_view value, const std::string& name)
{
    if (value.empty())
        return RequisiteDoubt{"не задан", name + " не задан (пусто)"};
    if (value == "0")
        return RequisiteDoubt{"«0» вместо " + name, "вместо " + name + " стоит «0»: реквизит не задан"};
    return std::nullopt;
}

bool IsDigitOrCapitalLatin(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<RequisiteDoubt> InnDoubt(std::string_view inn)
{
    if (auto doubt = NotGiven(inn, "ИНН"))
        return doubt;
    if ((inn.size() != 10 && inn.size() != 12) || !AllDigits(inn))
        return RequisiteDoubt{"нужно 10 или 12 цифр", "ИНН состоит из 10 цифр (организация) или 12 (предприниматель)"};
    // Its check digits fit, but no tax office gives out such a number.
    if (inn.find_first_not_of('0') == std::string_view::npos)
        return RequisiteDoubt{"не может состоять из одних нулей", "ИНН из одних нулей не выдаётся"};
    const std::string expected = ExpectedCheckDigits(inn);
    if (inn.substr(inn.size() - expected.size()) == expected)
        return std::nullopt;
    if (expected.size() == 1)
        return RequisiteDoubt{"последняя цифра должна быть " + expected,
                              "неверное контрольное число: последняя цифра должна быть " + expected};
    return RequisiteDoubt{"последние цифры должны быть " + expected,
                          "неверное контрольное число: две последние цифры должны быть " + expected};
}

std::optional<RequisiteDoubt> KppDoubt(std::string_view kpp)
{
    if (auto doubt = NotGiven(kpp, "КПП"))
        return doubt;
    // Zero-based positions 4 and 5 may be digits or A–Z; lower-case Latin is refused. The size
    // test comes first, so a string shorter than 9 fails before kpp[4] is read.
    const bool shaped = kpp.size() == 9 && AllDigits(kpp.substr(0, 4)) && IsDigitOrCapitalLatin(kpp[4])
        && IsDigitOrCapitalLatin(kpp[5]) && AllDigits(kpp.substr(6));
    if (shaped)
        return std::nullopt;
    return RequisiteDoubt{"нужно 9 знаков вида 1234AB567",
                          "КПП состоит из 9 знаков: 4 цифры, 2 цифры или заглавные латинские буквы, 3 цифры"};
}

}  // namespace tovrin
