#pragma once

#include "files/io_error.h"

#include <cerrno>
#include <string>

namespace tovrin {

// A line that would have to be held whole but is longer than the reader holds
// (LineReader::kMaxLine): the file is refused rather than memory spent without bound.
// Told apart from other IoErrors by the fuzz target, which expects it for long lines.
class LineTooLongError : public IoError {
public:
    LineTooLongError(const std::string& path, long long line, std::size_t limit)
        : IoError(EOVERFLOW, path, WholeText{io_messages::LineTooLong(path, line, limit)})
    {
    }
};

}  // namespace tovrin
