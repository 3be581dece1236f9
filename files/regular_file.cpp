#include "files/regular_file.h"

#include "files/io_error.h"
#include "files/system_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace tovrin {

std::string FileKindName(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "канал";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "устройство";
    if (S_ISDIR(mode))
        return "папка";
    if (S_ISSOCK(mode))
        return "сокет";
    if (S_ISLNK(mode))
        return "символическая ссылка";
    return "файл неизвестного типа";
}

void ThrowNotRegularFile(const std::string& path, mode_t mode, const std::string& action)
{
    throw IoError(S_ISDIR(mode) ? EISDIR : EINVAL, path, action, "не обычный файл: " + FileKindName(mode));
}

FileDescriptor OpenRegularFile(const std::string& path, int flags, mode_t mode, const SystemCalls& sys,
                               const std::string& action)
{
    FileDescriptor fd(sys.Open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode), sys);
    struct stat st { };
    if (!fd) {
        const int error = errno;
        // A FIFO without a reader (ENXIO), a folder opened for writing (EISDIR), a device
        // that does not open: say what stands there.
        if (error != ELOOP && sys.Lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
            ThrowNotRegularFile(path, st.st_mode, action);
        throw IoError(error, path, action);
    }
    if (sys.Fstat(fd.get(), &st) != 0)
        ThrowIoError(path, "чтение свойств файла");
    if (!S_ISREG(st.st_mode))
        ThrowNotRegularFile(path, st.st_mode, action);
    if (sys.ClearNonBlocking(fd.get()) != 0)
        ThrowIoError(path, action);
    return fd;
}

}  // namespace tovrin
