/*
 * Maps a quarter code to the four box marks by table lookup, where the row number equals the code.
 */
#include "adv61/quarter_marks.h"

namespace tovrin::adv61 {

std::optional<std::array<bool, 4>> QuarterMarks(std::int64_t code)
{
    static constexpr std::array<std::array<bool, 4>, 10> kMarks{{
        {true, true, true, true},     // 0
        {true, true, true, false},    // 1
        {true, true, false, false},   // 2
        {false, true, true, false},   // 3
        {false, false, true, true},   // 4
        {true, false, false, false},  // 5
        {false, true, false, false},  // 6
        {false, false, true, false},  // 7
        {false, false, false, true},  // 8
        {false, true, true, true},    // 9
    }};
    // The check is done in the 64-bit type before the cast, so codes such as -1 or 10 give nothing
    // instead of indexing past the table.
    if (code < 0 || code >= std::int64_t(kMarks.size()))
        return std::nullopt;
    return kMarks[std::size_t(code)];
}

}  // namespace tovrin::adv61
