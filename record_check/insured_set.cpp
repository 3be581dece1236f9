#include "record_check/insured_set.h"

namespace tovrin::record_check {

namespace {

constexpr std::size_t kFirstSize = 1024;

// Where a number's search starts. Numbers given one after another to the people of a firm lie
// close together, and so do their slots: 64 neighbours (without the control number) share a
// block of slots, so that checking them in order keeps to a few cache lines. The blocks are
// spread by Fibonacci hashing, so that numbers alike in their last digits do not pile up.
std::size_t Home(std::uint64_t number, std::size_t size)
{
    const std::uint64_t person = number / 100;
    const std::uint64_t block = ((person >> 6) * 0x9E3779B97F4A7C15ULL) >> 32;
    return static_cast<std::size_t>((block << 6 | (person & 63)) & (size - 1));
}

}  // namespace

bool InsuredSet::Insert(std::uint64_t number)
{
    // Filled to at most 3/4: probes stay short, and the table a few bytes a person.
    if ((count_ + 1) * 4 > slots_.size() * 3)
        Grow();
    const std::uint64_t key = number + 1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(number, slots_.size());; i = (i + 1) & mask) {
        if (slots_[i] == key)
            return false;
        if (slots_[i] == 0) {
            slots_[i] = key;
            ++count_;
            return true;
        }
    }
}

void InsuredSet::Grow()
{
    std::vector<std::uint64_t> old(slots_.empty() ? kFirstSize : slots_.size() * 2, 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t key : old) {
        if (key == 0)
            continue;
        std::size_t i = Home(key - 1, slots_.size());
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        slots_[i] = key;
    }
}

}  // namespace tovrin::record_check
