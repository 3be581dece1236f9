#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovrin::record_check {

// The insurance numbers already seen in a pack, as their eleven digits: the only part of the
// check that grows with the file. An open-addressing table of bare numbers, a dozen or two
// bytes a person, where a node-based set costs several times that and an allocation each.
class InsuredSet {
public:
    // True when `number` was not in the set (it is now).
    bool Insert(std::uint64_t number);

private:
    void Grow();

    // A slot holds number + 1; 0 is free. The size is a power of two.
    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

}  // namespace tovrin::record_check
