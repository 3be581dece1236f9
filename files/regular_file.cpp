/*
 * Opens a path and proves that what was opened is a regular file. A failed open or a file of the
 * wrong kind becomes an IoError that names the kind found there.
 */
#include "files/regular_file.h"

#include "files/io_error.h"
#include "files/system_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace tovrin {

void ThrowNotRegularFile(const std::string& path, mode_t mode, const std::string& action)
{
    // A folder gives EISDIR and every other kind gives EINVAL.
    throw IoError(S_ISDIR(mode) ? EISDIR : EINVAL, path, action, io_messages::NotRegularFile(FileKindName(mode)));
}

FileDescriptor OpenRegularFile(const std::string& path, int flags, mode_t mode, const SystemCalls& sys,
                               const std::string& action, struct stat* seen)
{
    FileDescriptor fd(sys.Open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode), sys);
    struct stat st { };
    if (!fd) {
        // errno is saved before Lstat can overwrite it. ELOOP, a link, or a regular file skips the
        // kind report and keeps the open's own error.
        const int error = errno;
        // A FIFO without a reader (ENXIO), a folder opened for writing (EISDIR), a device
        // that does not open: say what stands there.
        if (error != ELOOP && sys.Lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
            ThrowNotRegularFile(path, st.st_mode, action);
        throw IoError(error, path, action);
    }
    // Fstat judges the file actually opened, not whatever the name leads to by now.
    if (sys.Fstat(fd.get(), &st) != 0)
        ThrowIoError(path, io_messages::ReadingProperties());
    if (!S_ISREG(st.st_mode))
        ThrowNotRegularFile(path, st.st_mode, action);
    // The open was non-blocking only so that a FIFO cannot hang it. Later reads and writes must
    // block.
    if (sys.ClearNonBlocking(fd.get()) != 0)
        ThrowIoError(path, action);
    if (seen != nullptr)
        *seen = st;
    return fd;
}

}  // namespace tovrin
