#include "record_check/split_line.h"

namespace tovrin::record_check {

SplitLine::SplitLine(std::string_view line)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
        if (count_ < kKept) {
            fields_[static_cast<std::size_t>(count_)] = line.substr(start, end - start);
            columns_[static_cast<std::size_t>(count_)] = static_cast<int>(start + 1);
        }
        ++count_;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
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
