#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tovrin::record_check {

// The insurance numbers already seen in a pack, as their eleven digits: the only part of the
// check that grows with the file. An open-addressing table of bare numbers, a dozen or two
// bytes a person, where a node-based set costs several times that and an allocation each.
class InsuredSet {
public:
    InsuredSet() = default;
    InsuredSet(const InsuredSet& other);
    InsuredSet(InsuredSet&&) noexcept = default;
    InsuredSet& operator=(const InsuredSet&) = delete;
    InsuredSet& operator=(InsuredSet&&) noexcept = default;
    ~InsuredSet() = default;

    // Room for `count` numbers without growing (a pack says how many records it holds); a
    // table of that size costs memory only where numbers are put.
    void Reserve(std::size_t count);
    // True when `number` was not in the set (it is now).
    bool Insert(std::uint64_t number);
    bool Contains(std::uint64_t number) const;
    // True when a number is in both sets.
    bool SharesAny(const InsuredSet& other) const;

private:
    struct Free {
        void operator()(std::uint64_t* slots) const { std::free(slots); }  // NOLINT(cppcoreguidelines-no-malloc)
    };
    void Resize(std::size_t size);

    // A slot holds number + 1; 0 is free. The size is a power of two. calloc, not a vector:
    // a large block comes zeroed from the system, page by page as it is first written, where
    // a vector would write every byte of it at once.
    std::unique_ptr<std::uint64_t[], Free> slots_;
    std::size_t size_ = 0;
    std::size_t count_ = 0;
};

}  // namespace tovrin::record_check
