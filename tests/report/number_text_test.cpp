// A numeric field printed as its number.
#include "report/number_text.h"

#include <gtest/gtest.h>

namespace tovrin::report {
namespace {

TEST(NumberText, KeepsOnlyWhatTheNumberNeeds)
{
    // Each case pairs the stored field text with what is printed, or nullopt where NumberText
    // refuses it: blanks, a lone sign or point, inner spaces, stars and exponents.
    const struct {
        QString stored;
        std::optional<QString> printed;
    } cases[] = {
        {"   1.50", "1.5"},
        {"1.00", "1"},
        {"  7701234567", "7701234567"},
        {"0.00", "0"},
        {"-0.00", "0"},
        {"  -12.340", "-12.34"},
        {"+5", "5"},
        {"007", "7"},
        {".5", "0.5"},
        {"5.", "5"},
        {"123456789012345678.25", "123456789012345678.25"},  // digits kept exactly
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"***", std::nullopt},
        {"1e5", std::nullopt},
    };
    // The stored text goes into the failure message, so a failing case names its input.
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.stored), c.printed) << c.stored.toStdString();
}

}  // namespace
}  // namespace tovrin::report
