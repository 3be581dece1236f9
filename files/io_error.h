#pragma once

#include "files/io_messages.h"

#include <stdexcept>
#include <string>

namespace tovrin {

// The error of the files layer: a failed file operation, with the system's error code, the
// file, and the user's text (from io_messages) saying what was being done.
class IoError : public std::runtime_error {
public:
    IoError(int code, std::string path, const std::string& action);
    // With the reason said here rather than taken from the code.
    IoError(int code, std::string path, const std::string& action, const std::string& reason);

    // A text said whole (by io_messages), for a refusal that is no failed action.
    struct WholeText {
        std::string text;
    };
    IoError(int code, std::string path, const WholeText& text);

    int code() const noexcept { return code_; }
    const std::string& path() const noexcept { return path_; }

private:
    int code_;
    std::string path_;
};

// Throws IoError for errno after a failed system call.
[[noreturn]] void ThrowIoError(const std::string& path, const std::string& action);

}  // namespace tovrin
