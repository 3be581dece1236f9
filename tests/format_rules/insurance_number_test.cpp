#include "format_rules/insurance_number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin {
namespace {

// The field that must hold an insurance number, as a checker of record lines sees it.
TEST(CheckRequiredInsuranceNumber, NamesWhatCannotBeRight)
{
    using Fault = InsuranceNumberFault;
    struct Case {
        std::string field;
        Fault fault;
        int expected;
    };
    const std::vector<Case> cases = {
        {"\"112-233-445 95\"", Fault::None, 0},
        {"112-233-445 95", Fault::None, 0},
        {"\"001-001-998 12\"", Fault::None, 0},  // too small to carry a control number
        {"", Fault::Missing, 0},
        {"\"\"", Fault::Missing, 0},
        {"\"  \"", Fault::Missing, 0},
        {"\"ИВАНОВ\"", Fault::NotShaped, 0},
        {"\"112-233-44595\"", Fault::NotShaped, 0},
        {"\"112-233-445 9\"", Fault::NotShaped, 0},
        {"\"112-233-445 955\"", Fault::NotShaped, 0},
        {"\"112-233-445 95", Fault::NotShaped, 0},
        {"\"11a-233-445 95\"", Fault::NotShaped, 0},
        {"\"000-000-000 00\"", Fault::AllZeros, 0},
        {"\"112-233-445 96\"", Fault::WrongControl, 95},
        {"\"001-001-999 00\"", Fault::WrongControl, 65},
    };
    for (const Case& c : cases) {
        const InsuranceNumberCheck check = CheckRequiredInsuranceNumber(c.field);
        EXPECT_EQ(check.Fault, c.fault) << c.field;
        EXPECT_EQ(check.Expected, c.expected) << c.field;
    }
    EXPECT_EQ(CheckRequiredInsuranceNumber("\"112-233-445 96\"").Number, "112-233-445 96");
}

// The shape that both the conversion's warnings and the check ask for, without quotes.
TEST(IsInsuranceNumberShaped, TakesOnlyNnnNnnNnnSpaceNn)
{
    struct Case {
        std::string number;
        bool shaped;
    };
    const std::vector<Case> cases = {
        {"112-233-445 95", true},  {"000-000-000 00", true},  {"112-233-445 96", true},   {"\"112-233-445 95\"", false},
        {"112-233-44595", false},  {"112 233 445 95", false}, {"112-233-445-95", false},  {"112-233-445 9a", false},
        {"1a2-233-445 95", false}, {"112,233-445 95", false}, {"112-233-445 955", false}, {"", false},
        {"112-233-4/5 95", false}, {"112-233-4:5 95", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsInsuranceNumberShaped(c.number), c.shaped) << c.number;
}

// Every byte of a sound number changed to every value: still shaped exactly when the byte
// fits its place (a digit, a dash or the blank).
TEST(IsInsuranceNumberShaped, TestsEveryByteInItsPlace)
{
    const std::string sound = "112-233-445 95";
    for (std::size_t at = 0; at < sound.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            std::string number = sound;
            number[at] = static_cast<char>(value);
            const bool fits = at == 3 || at == 7 ? value == '-'
                : at == 11                       ? value == ' '
                                                 : value >= '0' && value <= '9';
            EXPECT_EQ(IsInsuranceNumberShaped(number), fits) << at << " " << value;
        }
    }
}

}  // namespace
}  // namespace tovrin
