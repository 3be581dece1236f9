#pragma once

#include <cstdint>
#include <optional>

namespace tovrin {

// Eight digit values (0 to 9, one a byte, the first in the lowest byte) as one number: pairs,
// then fours, then all eight, each step one multiplication.
constexpr std::uint32_t EightDigitValues(std::uint64_t values)
{
    values = values * 10 + (values >> 8);
    constexpr std::uint64_t kPairs = 0x000000FF000000FF;
    values =
        ((values & kPairs) * (100 + (1000000ULL << 32)) + ((values >> 16) & kPairs) * (1 + (10000ULL << 32))) >> 32;
    return static_cast<std::uint32_t>(values);
}

// The bytes of `word` that are no ASCII digit, each as a nonzero byte; the lowest one is
// exact (a carry from a byte above 0xF9 reaches only the bytes after it). The digits are the
// bytes 30 to 39: high half 3, and a low half that stays under 16 when 6 is added.
constexpr std::uint64_t NonDigitBytes(std::uint64_t word)
{
    constexpr std::uint64_t kEveryByte = 0x0101010101010101;
    const std::uint64_t high = word & (kEveryByte * 0xF0);
    const std::uint64_t carried = (word + kEveryByte * 0x06) & (kEveryByte * 0xF0);
    return (high ^ (kEveryByte * 0x30)) | (carried ^ (kEveryByte * 0x30));
}

// Eight ASCII digits as one word, the first in the lowest byte: their value, or nullopt when
// a byte is no digit.
constexpr std::optional<std::uint32_t> EightDigits(std::uint64_t word)
{
    if (NonDigitBytes(word) != 0)
        return std::nullopt;
    return EightDigitValues(word - 0x0101010101010101 * 0x30);
}

}  // namespace tovrin
