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

// The characters no field may hold: control bytes, 127 and the box-drawing bytes.
constexpr std::uint64_t Invalid(std::uint64_t word)
{
    const std::uint64_t low = word & kLow7;
    const std::uint64_t control = ~((low + Each(0x60)) | word);
    const std::uint64_t boxes = word & (low + Each(0x50)) & ~(low + Each(0x20));
    const std::uint64_t del = (low + Each(0x01)) & ~word;  // 0x7F: the low seven bits carry into bit 7
    return (control | boxes | del) & kHigh;
}

// True when `line` holds such a byte. Eight bytes at a time: it runs for most lines a check
// reads in full.
inline bool AnyInvalid(const char* p, const char* end)
{
    if constexpr (kUsable) {
        if (end - p >= 8) {
            for (; end - p > 8; p += 8)
                if (Invalid(Load(p)) != 0)
                    return true;
            return Invalid(Load(end - 8)) != 0;  // the last eight, some seen already
        }
    }
    for (; p != end; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x20 || byte == 0x7F || (byte >= 0xB0 && byte <= 0xDF))
            return true;
    }
    return false;
}

}  // namespace tovrin::record_check::byte_words
