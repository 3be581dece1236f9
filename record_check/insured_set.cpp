#include "record_check/insured_set.h"

#include <cstring>
#include <new>
#include <utility>

namespace tovrin::record_check {

namespace {

constexpr std::size_t kFirstSize = 1024;
// A pack's own word on its size is believed up to this many people (the table then takes
// 32 MiB of address space, and memory only where numbers fall).
constexpr std::size_t kMostReserved = std::size_t{1} << 21;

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

// Filled to at most 3/4: probes stay short, and the table a few bytes a person.
bool Full(std::size_t count, std::size_t size) { return count * 4 > size * 3; }

}  // namespace

InsuredSet::InsuredSet(const InsuredSet& other)
{
    if (other.size_ == 0)
        return;
    Resize(other.size_);
    if (other.count_ > 0)  // an empty table stays untouched, and costs no memory
        std::memcpy(slots_.get(), other.slots_.get(), size_ * sizeof(std::uint64_t));
    count_ = other.count_;
}

void InsuredSet::Reserve(std::size_t count)
{
    count = count < kMostReserved ? count : kMostReserved;
    std::size_t size = size_ > 0 ? size_ : kFirstSize;
    while (Full(count, size))
        size *= 2;
    if (size > size_)
        Resize(size);
}

bool InsuredSet::Insert(std::uint64_t number)
{
    if (size_ == 0 || Full(count_ + 1, size_))
        Resize(size_ > 0 ? size_ * 2 : kFirstSize);
    const std::uint64_t key = number + 1;
    const std::size_t mask = size_ - 1;
    for (std::size_t i = Home(number, size_);; i = (i + 1) & mask) {
        if (slots_[i] == key)
            return false;
        if (slots_[i] == 0) {
            slots_[i] = key;
            ++count_;
            return true;
        }
    }
}

bool InsuredSet::Contains(std::uint64_t number) const
{
    if (size_ == 0)
        return false;
    const std::uint64_t key = number + 1;
    const std::size_t mask = size_ - 1;
    for (std::size_t i = Home(number, size_);; i = (i + 1) & mask) {
        if (slots_[i] == key)
            return true;
        if (slots_[i] == 0)
            return false;
    }
}

bool InsuredSet::SharesAny(const InsuredSet& other) const
{
    const InsuredSet& fewer = count_ <= other.count_ ? *this : other;
    const InsuredSet& more = count_ <= other.count_ ? other : *this;
    for (std::size_t j = 0; j < fewer.size_ && more.count_ > 0; ++j)
        if (fewer.slots_[j] != 0 && more.Contains(fewer.slots_[j] - 1))
            return true;
    return false;
}

void InsuredSet::Resize(std::size_t size)
{
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc)
    std::unique_ptr<std::uint64_t[], Free> slots(static_cast<std::uint64_t*>(std::calloc(size, sizeof(std::uint64_t))));
    if (!slots)
        throw std::bad_alloc();
    const std::size_t mask = size - 1;
    for (std::size_t j = 0; j < size_; ++j) {
        const std::uint64_t key = slots_[j];
        if (key == 0)
            continue;
        std::size_t i = Home(key - 1, size);
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = key;
    }
    slots_ = std::move(slots);
    size_ = size;
}

}  // namespace tovrin::record_check
