#include "record_check/split_line.h"

#include "record_check/byte_words.h"

#include <bit>
#include <cstdint>

namespace tovrin::record_check {

SplitLine::SplitLine(std::string_view line) : line_(line.data())
{
    // A line is at most a few megabytes (the reader's limit), so its offsets fit `unsigned`.
    const auto size = static_cast<unsigned>(line.size());
    const char* const text = line.data();
    starts_[0] = 0;
    int held = 0;
    unsigned i = 0;
    // Eight bytes at a time, then each comma of them: this runs over every byte of the file.
    if constexpr (byte_words::kUsable) {
        const auto take = [&](std::uint64_t commas, unsigned at) {
            for (; commas != 0; commas &= commas - 1)
                starts_[static_cast<std::size_t>(++held)] =
                    at + static_cast<unsigned>(std::countr_zero(commas)) / 8 + 1;
        };
        for (; size - i >= 8 && held <= kKept - 8; i += 8)
            take(byte_words::Equal(byte_words::Load(text + i), ','), i);
        if (size >= 8 && i < size && held <= kKept - 8) {
            // The last eight bytes, without the low ones taken already.
            const unsigned seen = i - (size - 8);
            take(byte_words::Equal(byte_words::Load(text + size - 8), ',') & (~0ULL << (8 * seen)), size - 8);
            i = size;
        }
    }
    for (; i < size && held < kKept; ++i) {
        if (text[i] == ',')
            starts_[static_cast<std::size_t>(++held)] = i + 1;
    }
    count_ = held + 1;
    if (held < kKept) {
        starts_[static_cast<std::size_t>(held) + 1] = size + 1;
        return;
    }
    // Past the fields held, only count.
    for (; i < size; ++i)
        count_ += text[i] == ',' ? 1 : 0;
}

}  // namespace tovrin::record_check
