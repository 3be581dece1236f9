#pragma once

#include <array>
#include <string_view>

namespace tovrin::record_check {

// The fields of a line cut at every comma, as the record format cuts them, with the column
// each starts at. Only the first kKept are held (no line of a pack has more), the rest are
// counted, so a line of a million commas costs nothing.
class SplitLine {
public:
    static constexpr int kKept = 40;

    explicit SplitLine(std::string_view line);

    int Count() const { return count_; }
    // Field k (1..Count()); empty beyond what is held.
    std::string_view Field(int k) const;
    // The 1-based column where field k starts; 1 for a field not held.
    int Column(int k) const;

private:
    // Only the first min(count_, kKept) entries are set: a line is split for every line of a
    // file, so the rest are not cleared.
    std::array<std::string_view, kKept> fields_;
    std::array<int, kKept> columns_;
    int count_ = 0;
};

}  // namespace tovrin::record_check
