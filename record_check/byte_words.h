#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace tovrin::record_check::byte_words {

// Eight bytes of a line at a time, for the scans that run over every byte of a file. Each
// function sets bit 7 of exactly the bytes it names and nothing else (no carry crosses a byte).

constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
constexpr std::uint64_t Each(unsigned char byte) { return 0x0101010101010101ULL * byte; }

// Byte order in a word follows the text only on little-endian machines; elsewhere the callers
// take the plain loop.
constexpr bool kUsable = std::endian::native == std::endian::little;

inline std::uint64_t Load(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The bytes equal to `byte`.
constexpr std::uint64_t Equal(std::uint64_t word, unsigned char byte)
{
    const std::uint64_t v = word ^ Each(byte);
    return ~(((v & kLow7) + kLow7) | v | kLow7);
}

// Control bytes (below 0x20) and those code page 866 keeps for box drawing (0xB0 to 0xDF).
constexpr std::uint64_t Doubtful(std::uint64_t word)
{
    const std::uint64_t low = word & kLow7;
    const std::uint64_t control = ~((low + Each(0x60)) | word);
    const std::uint64_t boxes = word & (low + Each(0x50)) & ~(low + Each(0x20));
    return (control | boxes) & kHigh;
}

}  // namespace tovrin::record_check::byte_words
