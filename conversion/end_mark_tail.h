#pragma once

#include "files/system_calls.h"

#include <string>
#include <string_view>

namespace tovrin {

// What a record file holds after the byte 26 that ends its input. Old DOS programs end a
// file with one and pad it to a whole block with more of them or with NULs, and a last
// line end is often written after it: such a tail holds no data.
struct EndMarkTail {
    unsigned long long Bytes = 0;  // after the mark
    bool OnlyPadding = true;       // all of them byte 26, NUL, CR or LF
    bool AtLineStart = true;       // the mark stands at the start of a line, not inside one
    bool Found = false;            // the bytes looked for occur after the mark
};

// Reads the file at `path` after the mark at `offset`, a block at a time; stops as soon as
// what is asked is known. Bytes that cannot be read count as data.
EndMarkTail ReadEndMarkTail(const std::string& path, unsigned long long offset, std::string_view lookFor = {},
                            const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
