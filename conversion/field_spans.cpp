#include "conversion/field_spans.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tovrin {

void FieldSpans::Find(std::string_view line, int count)
{
    line_ = line;
    found_ = 0;
    if (count < 1)
        return;
    const char* text = line.data();
    const std::size_t size = line.size();
    found_ = 1;
    begin_[1] = 0;
    // Ends the field found last at the comma `at`; false once `count` fields are found.
    auto comma = [&](std::size_t at) {
        end_[static_cast<std::size_t>(found_)] = at;
        if (found_ == count)
            return false;
        ++found_;
        begin_[static_cast<std::size_t>(found_)] = at + 1;
        return true;
    };
    std::size_t i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: fields are short, so one call of memchr for each would cost
    // more than the search itself.
    const __m128i commas = _mm_set1_epi8(',');
    for (; i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, commas))); mask != 0;
             mask &= mask - 1) {
            if (!comma(i + static_cast<std::size_t>(__builtin_ctz(mask))))
                return;
        }
    }
#endif
    for (; i < size; ++i) {
        if (text[i] == ',' && !comma(i))
            return;
    }
    end_[static_cast<std::size_t>(found_)] = size;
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
