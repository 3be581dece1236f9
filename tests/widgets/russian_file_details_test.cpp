// File sizes as the file dialogs show them.
#include "widgets/russian_file_details.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tovrin::ui {
namespace {

TEST(RussianFileSize, CountsBytesWithTheirRussianFormAndLargerSizesInUnits)
{
    // Below 1024 the count is bytes with the Russian word form chosen by the number ("1 байт", "3
    // байта", "11 байт"). From 1024 on, units of 1024 are used with one decimal after a comma:
    // 59157 / 1024 = 57.77, shown as "57,8 КБ". Terabytes are the largest unit, so 3 × 2^50 shows
    // as "3072,0 ТБ".
    const std::vector<std::pair<qint64, QString>> cases = {
        {0, QStringLiteral("0 байт")},
        {1, QStringLiteral("1 байт")},
        {3, QStringLiteral("3 байта")},
        {11, QStringLiteral("11 байт")},
        {931, QStringLiteral("931 байт")},
        {1023, QStringLiteral("1023 байта")},
        {1024, QStringLiteral("1,0 КБ")},
        {59157, QStringLiteral("57,8 КБ")},
        {12345678, QStringLiteral("11,8 МБ")},
        {5LL << 30, QStringLiteral("5,0 ГБ")},
        {3LL << 50, QStringLiteral("3072,0 ТБ")},
    };
    // A failure names the byte count.
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(RussianFileSize(bytes), shown) << bytes;
}

}  // namespace
}  // namespace tovrin::ui
