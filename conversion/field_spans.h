#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tovrin {

// Where the first fields of a line lie, found without copying: the same cuts as
// SplitFields, for the hot loop over individual records.
class FieldSpans {
public:
    static constexpr int kMax = 32;

    // Finds fields 1..count (count <= kMax) of `line`.
    void Find(std::string_view line, int count);

    int Found() const { return found_; }  // how many of them the line has
    // Field k (1..count); empty when the line has fewer fields.
    std::string_view Field(int k) const;
    // The text of fields first..last of the line, with their commas (last <= Found()).
    std::string_view Range(int first, int last) const;

private:
    std::string_view line_;
    int found_ = 0;
    std::array<std::size_t, kMax + 1> begin_{};
    std::array<std::size_t, kMax + 1> end_{};
};

}  // namespace tovrin
