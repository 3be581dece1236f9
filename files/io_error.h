#pragma once

#include <stdexcept>
#include <string>

namespace tovrin {

// A failed file operation: the system's error code, the file, and what was being done.
class IoError : public std::runtime_error {
public:
    IoError(int code, std::string path, const std::string& action);
    // With the reason said here rather than taken from the code.
    IoError(int code, std::string path, const std::string& action, const std::string& reason);

    int code() const noexcept { return code_; }
    const std::string& path() const noexcept { return path_; }

private:
    int code_;
    std::string path_;
};

// The system's error `code` (an errno value) said in Russian: "нет такого файла или папки";
// a code without words of its own is named by its number. Never the system's English text.
std::string SystemErrorText(int code);

// Throws IoError for errno after a failed system call.
[[noreturn]] void ThrowIoError(const std::string& path, const std::string& action);

}  // namespace tovrin
