#include "record_text/field_spans.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tovrin {

namespace {

#ifdef __SSE2__
// One bit for each comma among the 16 bytes at `text`.
unsigned CommaBits(const char* text)
{
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(','))));
}
#endif

}  // namespace

void FieldSpans::Find(std::string_view line, int count)
{
    line_ = line;
    found_ = 0;
    commas_ = 0;
    if (count < 1)
        return;
    const auto wanted = static_cast<std::size_t>(std::min(count, kMax));
    const char* text = line.data();
    const std::size_t size = line.size();
    std::size_t n = 0;  // commas found so far
    std::size_t i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time, every comma of a step stored before the count is looked at:
    // fields are short, so a call of memchr or a test for each would cost more than the
    // search itself.
    const auto store = [&](unsigned bits, std::size_t at) {
        for (; bits != 0; bits &= bits - 1)
            comma_[n++] = at + static_cast<std::size_t>(__builtin_ctz(bits));
    };
    // Two steps at a time while the line lasts: half the loop's own work.
    for (; i + 32 <= size && n < wanted; i += 32)
        store(CommaBits(text + i) | CommaBits(text + i + 16) << 16, i);
    for (; i + 16 <= size && n < wanted; i += 16)
        store(CommaBits(text + i), i);
    if (n < wanted && i < size) {
        const std::size_t rest = size - i;
        if (size >= 16) {
            // The last 16 bytes of the line, less those already searched.
            store(CommaBits(text + size - 16) >> (16 - rest), i);
        } else {
            char last[16] = {};  // a short line, padded with bytes that are no comma
            std::memcpy(last, text + i, rest);
            store(CommaBits(last), i);
        }
    }
#else
    for (; i < size && n < wanted; ++i) {
        if (text[i] == ',')
            comma_[n++] = i;
    }
#endif
    // `wanted` fields need the commas that end the first wanted - 1 of them, and one more
    // to know where the last ends.
    commas_ = std::min(n, wanted);
    found_ = static_cast<int>(std::min(n + 1, wanted));
}

}  // namespace tovrin
