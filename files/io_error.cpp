/*
 * IoError constructors build the message once through io_messages and keep the code and path for
 * callers.
 */
#include "files/io_error.h"

#include <cerrno>

namespace tovrin {

IoError::IoError(int code, std::string path, const std::string& action)
    : std::runtime_error(io_messages::IoFailure(code, path, action)), code_(code), path_(std::move(path))
{
}

IoError::IoError(int code, std::string path, const std::string& action, const std::string& reason)
    : std::runtime_error(io_messages::IoFailure(reason, path, action)), code_(code), path_(std::move(path))
{
}

IoError::IoError(int code, std::string path, const WholeText& text)
    : std::runtime_error(text.text), code_(code), path_(std::move(path))
{
}

// Reads errno, so it must follow the failing system call with no other call between them that
// could change errno.
void ThrowIoError(const std::string& path, const std::string& action) { throw IoError(errno, path, action); }

}  // namespace tovrin
