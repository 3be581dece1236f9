#include "conversion/field_spans.h"

#include <cstring>

namespace tovrin {

void FieldSpans::Find(std::string_view line, int count)
{
    line_ = line;
    found_ = 0;
    std::size_t start = 0;
    while (found_ < count) {
        const void* comma = std::memchr(line.data() + start, ',', line.size() - start);
        const std::size_t end = comma ? static_cast<std::size_t>(static_cast<const char*>(comma) - line.data())
                                      : line.size();
        ++found_;
        begin_[static_cast<std::size_t>(found_)] = start;
        end_[static_cast<std::size_t>(found_)] = end;
        if (!comma)
            break;
        start = end + 1;
    }
}

std::string_view FieldSpans::Field(int k) const
{
    if (k < 1 || k > found_)
        return {};
    const auto i = static_cast<std::size_t>(k);
    return line_.substr(begin_[i], end_[i] - begin_[i]);
}

std::string_view FieldSpans::Range(int first, int last) const
{
    if (first < 1 || last > found_ || first > last)
        return {};
    return line_.substr(begin_[static_cast<std::size_t>(first)],
                        end_[static_cast<std::size_t>(last)] - begin_[static_cast<std::size_t>(first)]);
}

}  // namespace tovrin
