#include "conversion/io_error.h"

#include <cerrno>
#include <cstring>

namespace tovrin {

namespace {
std::string Describe(int code, const std::string& path, const std::string& action)
{
    // strerror() follows the process locale; the core never changes it, so this is the
    // C locale's English text.
    return "Ошибка ввода-вывода " + std::to_string(code) + " (" + std::strerror(code) + "): " + action
        + " \"" + path + "\"";
}
}  // namespace

IoError::IoError(int code, std::string path, const std::string& action)
    : std::runtime_error(Describe(code, path, action)), code_(code), path_(std::move(path))
{
}

void ThrowIoError(const std::string& path, const std::string& action)
{
    throw IoError(errno, path, action);
}

}  // namespace tovrin
