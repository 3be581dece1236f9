#include "files/io_error.h"

#include <cerrno>
#include <cstring>

namespace tovrin {

namespace {

// strerror() follows the process locale, which the core never changes, so it would speak
// English; the reasons a user can meet are said here in Russian.
std::string Reason(int code)
{
    switch (code) {
    case ENOENT:
        return "нет такого файла или папки";
    case EACCES:
    case EPERM:
        return "нет прав доступа";
    case ENOSPC:
        return "на диске нет свободного места";
    case EDQUOT:
        return "исчерпана дисковая квота";
    case EROFS:
        return "файловая система только для чтения";
    case EISDIR:
        return "это папка, а не файл";
    case ENOTDIR:
        return "часть пути не является папкой";
    case EFBIG:
        return "файл слишком велик";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    case EIO:
        return "сбой чтения или записи на устройстве";
    default:
        return std::strerror(code);
    }
}

std::string Describe(int code, const std::string& path, const std::string& action)
{
    return "Ошибка ввода-вывода " + std::to_string(code) + " (" + Reason(code) + "): " + action + " \"" + path + "\"";
}

std::string Describe(const std::string& reason, const std::string& path, const std::string& action)
{
    return "Ошибка ввода-вывода (" + reason + "): " + action + " \"" + path + "\"";
}

}  // namespace

IoError::IoError(int code, std::string path, const std::string& action)
    : std::runtime_error(Describe(code, path, action)), code_(code), path_(std::move(path))
{
}

IoError::IoError(int code, std::string path, const std::string& action, const std::string& reason)
    : std::runtime_error(Describe(reason, path, action)), code_(code), path_(std::move(path))
{
}

void ThrowIoError(const std::string& path, const std::string& action) { throw IoError(errno, path, action); }

}  // namespace tovrin
