#pragma once

#include <array>
#include <cstddef>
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
    // Field k (1..Count()); empty beyond what is held. Inline: it runs for every field of a file.
    std::string_view Field(int k) const
    {
        if (k < 1 || k > count_ || k > kKept)
            return {};
        const auto i = static_cast<std::size_t>(k - 1);
        return {line_ + starts_[i], static_cast<std::size_t>(starts_[i + 1] - starts_[i] - 1)};
    }
    // The 1-based column where field k starts; 1 for a field not held.
    int Column(int k) const
    {
        return k >= 1 && k <= count_ && k <= kKept ? static_cast<int>(starts_[static_cast<std::size_t>(k - 1)]) + 1 : 1;
    }

private:
    const char* line_ = nullptr;
    // Where field k starts is starts_[k - 1]; the one after the last held field starts one past
    // its end (a comma or the line's end), so every field's length is a difference. Only the
    // first min(count_, kKept) + 1 entries are set: a line is split for every line of a file,
    // so the rest are not cleared.
    std::array<unsigned, kKept + 1> starts_;
    int count_ = 0;
};

}  // namespace tovrin::record_check
