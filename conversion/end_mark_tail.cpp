/*
 * Measures what follows a byte-26 end mark in a record file: how many bytes, whether the mark
 * starts a line, whether those bytes are only padding, and whether a given text occurs there. The
 * file is read through sys with positional reads, block by block from just after the mark, and
 * reading stops once the answers asked for are settled.
 */
#include "conversion/end_mark_tail.h"

#include "files/file_descriptor.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <sys/stat.h>

namespace tovrin {

EndMarkTail ReadEndMarkTail(const std::string& path, unsigned long long offset, std::string_view lookFor,
                            const SystemCalls& sys)
{
    EndMarkTail tail;
    const FileDescriptor file(sys.Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0), sys);
    struct stat st { };
    const off_t size = file && sys.Fstat(file.get(), &st) == 0 ? st.st_size : 0;
    const auto mark = static_cast<off_t>(offset);
    if (size <= mark)
        return tail;
    // The mark itself is not counted: a 10-byte file with the mark at offset 4 gives 5.
    tail.Bytes = static_cast<unsigned long long>(size - mark - 1);
    if (mark > 0) {
        char before = '\n';
        // A byte before the mark that cannot be read is taken as a line end, so AtLineStart stays
        // true.
        if (sys.Pread(file.get(), &before, 1, mark - 1) != 1)
            before = '\n';
        tail.AtLineStart = before == '\r' || before == '\n';
    }
    constexpr std::string_view kPadding("\x1A\0\r\n", 4);
    std::array<char, std::size_t{64} * 1024> block{};
    std::string window;  // the end of the block before, so that a match across two is found
    for (off_t at = mark + 1;;) {
        const ssize_t got = sys.Pread(file.get(), block.data(), block.size(), at);
        // A read error ends the loop and counts as data, so the tail is no longer only padding.
        if (got < 0)
            tail.OnlyPadding = false;
        if (got <= 0)
            break;
        at += got;
        const std::string_view bytes(block.data(), static_cast<std::size_t>(got));
        if (tail.OnlyPadding && bytes.find_first_not_of(kPadding) != std::string_view::npos)
            tail.OnlyPadding = false;
        if (!lookFor.empty() && !tail.Found) {
            window.append(bytes);
            tail.Found = window.find(lookFor) != std::string::npos;
            // Keeps only the last lookFor.size() - 1 bytes, enough for a match begun in this block
            // to be completed by the next.
            window.erase(0, window.size() - std::min(window.size(), lookFor.size() - 1));
        }
        // Reads on to the end while padding is still possible or the text is still sought.
        if (!tail.OnlyPadding && (lookFor.empty() || tail.Found))
            break;
    }
    return tail;
}

}  // namespace tovrin
