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
    std::string_view Field(int k) const { return Range(k, k); }
    // The text of fields first..last of the line, with their commas (last <= Found()).
    std::string_view Range(int first, int last) const
    {
        if (first < 1 || last > found_ || first > last)
            return {};
        return line_.substr(Begin(first), End(last) - Begin(first));
    }

private:
    // Where field k (1 <= k <= found_) begins, and where it ends.
    std::size_t Begin(int k) const { return k == 1 ? 0 : comma_[static_cast<std::size_t>(k - 2)] + 1; }
    std::size_t End(int k) const
    {
        return static_cast<std::size_t>(k) <= commas_ ? comma_[static_cast<std::size_t>(k - 1)] : line_.size();
    }

    std::string_view line_;
    int found_ = 0;
    std::size_t commas_ = 0;  // commas kept: those that end fields 1..commas_
    // Where the commas lie. The wide search stores every comma of a 32-byte step before it
    // looks at the count, hence the room beyond kMax.
    std::array<std::size_t, kMax + 32> comma_{};
};

}  // namespace tovrin
