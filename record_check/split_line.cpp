#include "record_check/split_line.h"

namespace tovrin::record_check {

SplitLine::SplitLine(std::string_view line)
{
    // Fields of a pack are a few bytes long: a plain loop beats a library search per comma.
    std::size_t start = 0;
    const std::size_t size = line.size();
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && line[i] != ',')
            continue;
        if (count_ < kKept) {
            fields_[static_cast<std::size_t>(count_)] = line.substr(start, i - start);
            columns_[static_cast<std::size_t>(count_)] = static_cast<int>(start + 1);
        }
        ++count_;
        start = i + 1;
    }
}

std::string_view SplitLine::Field(int k) const
{
    return k >= 1 && k <= count_ && k <= kKept ? fields_[static_cast<std::size_t>(k - 1)] : std::string_view();
}

int SplitLine::Column(int k) const
{
    return k >= 1 && k <= count_ && k <= kKept ? columns_[static_cast<std::size_t>(k - 1)] : 1;
}

}  // namespace tovrin::record_check
