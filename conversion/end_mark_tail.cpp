#include "conversion/end_mark_tail.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace tovrin {

EndMarkTail ReadEndMarkTail(const std::string& path, unsigned long long offset, std::string_view lookFor)
{
    EndMarkTail tail;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    const auto mark = static_cast<std::streamoff>(offset);
    if (size <= mark)
        return tail;
    tail.Bytes = static_cast<unsigned long long>(size - mark - 1);
    if (mark > 0) {
        char before = '\n';
        file.seekg(mark - 1);
        file.get(before);
        tail.AtLineStart = before == '\r' || before == '\n';
    }
    file.seekg(mark + 1);
    constexpr std::string_view kPadding("\x1A\0\r\n", 4);
    std::array<char, std::size_t{64} * 1024> block{};
    std::string window;  // the end of the block before, so that a match across two is found
    for (;;) {
        file.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(file.gcount());
        if (got == 0)
            break;
        const std::string_view bytes(block.data(), got);
        if (tail.OnlyPadding && bytes.find_first_not_of(kPadding) != std::string_view::npos)
            tail.OnlyPadding = false;
        if (!lookFor.empty() && !tail.Found) {
            window.append(bytes);
            tail.Found = window.find(lookFor) != std::string::npos;
            window.erase(0, window.size() - std::min(window.size(), lookFor.size() - 1));
        }
        if (!tail.OnlyPadding && (lookFor.empty() || tail.Found))
            break;
    }
    if (file.bad())
        tail.OnlyPadding = false;
    return tail;
}

}  // namespace tovrin
