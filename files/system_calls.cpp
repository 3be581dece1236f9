/*
 * Implements each SystemCalls method as the matching Linux call, returning its result and leaving
 * errno as that call sets it. ClearNonBlocking, CheckNoOtherOpen, Linkat and ListNames combine
 * several calls. RealSystemCalls hands out one shared instance.
 */
#include "files/system_calls.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace tovrin {

int SystemCalls::Open(const char* path, int flags, mode_t mode) const { return ::open(path, flags, mode); }

ssize_t SystemCalls::Read(int fd, void* data, size_t size) const { return ::read(fd, data, size); }

ssize_t SystemCalls::Write(int fd, const void* data, size_t size) const { return ::write(fd, data, size); }

ssize_t SystemCalls::Pread(int fd, void* data, size_t size, off_t offset) const
{
    return ::pread(fd, data, size, offset);
}

ssize_t SystemCalls::CopyFileRange(int in, off_t* inOffset, int out, size_t size) const
{
    // The null output offset makes the bytes land at out's file position and advance it, so they
    // follow what was written before. The input position advances through inOffset.
    return ::copy_file_range(in, inOffset, out, nullptr, size, 0);
}

int SystemCalls::StartWriteBack(int fd, off_t offset, off_t size) const
{
    // SYNC_FILE_RANGE_WRITE only starts writing out the range. It neither waits nor makes the data
    // durable.
    return ::sync_file_range(fd, offset, size, SYNC_FILE_RANGE_WRITE);
}

int SystemCalls::Ftruncate(int fd, off_t size) const { return ::ftruncate(fd, size); }

int SystemCalls::Fsync(int fd) const { return ::fsync(fd); }

int SystemCalls::Fstat(int fd, struct stat* st) const { return ::fstat(fd, st); }

int SystemCalls::Lstat(const char* path, struct stat* st) const { return ::lstat(path, st); }

int SystemCalls::Stat(const char* path, struct stat* st) const { return ::stat(path, st); }

uid_t SystemCalls::EffectiveUser() const { return ::geteuid(); }

int SystemCalls::Access(const char* path, int mode) const { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); }

int SystemCalls::Fchmod(int fd, mode_t mode) const { return ::fchmod(fd, mode); }

int SystemCalls::Fchown(int fd, uid_t owner, gid_t group) const { return ::fchown(fd, owner, group); }

int SystemCalls::Futimens(int fd, const struct timespec times[2]) const { return ::futimens(fd, times); }

int SystemCalls::ClearNonBlocking(int fd) const
{
    const int flags = ::fcntl(fd, F_GETFL);
    // The flags are read first so that every flag other than O_NONBLOCK is kept. A failed F_GETFL
    // returns its -1.
    return flags < 0 ? flags : ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

int SystemCalls::Flock(int fd, int operation) const { return ::flock(fd, operation); }

int SystemCalls::CheckNoOtherOpen(int fd) const
{
    // An open elsewhere while the lease is held signals its holder: SIGIO would end the
    // process, SIGURG is ignored unless handled.
    if (::fcntl(fd, F_SETSIG, SIGURG) != 0 || ::fcntl(fd, F_SETLEASE, F_WRLCK) != 0)
        return -1;
    // A write lease cannot be taken while another open of the file exists (EAGAIN). Giving it back
    // at once keeps later opens elsewhere from signalling this process.
    return ::fcntl(fd, F_SETLEASE, F_UNLCK);
}

int SystemCalls::SetMark(int fd, const char* name) const { return ::fsetxattr(fd, name, "", 0, 0); }

// With a null buffer and size 0, fgetxattr returns the value's length without copying it, so a
// present mark gives 0 and a missing one gives -1.
ssize_t SystemCalls::GetMark(int fd, const char* name) const { return ::fgetxattr(fd, name, nullptr, 0); }

int SystemCalls::RemoveMark(int fd, const char* name) const { return ::fremovexattr(fd, name); }

ssize_t SystemCalls::ListAttributes(const char* path, char* names, size_t size) const
{
    return ::llistxattr(path, names, size);
}

ssize_t SystemCalls::GetAttribute(const char* path, const char* name, void* value, size_t size) const
{
    return ::lgetxattr(path, name, value, size);
}

int SystemCalls::SetAttribute(int fd, const char* name, const void* value, size_t size) const
{
    return ::fsetxattr(fd, name, value, size, 0);
}

int SystemCalls::Linkat(int fd, const char* newPath) const
{
    // With AT_SYMLINK_FOLLOW, linkat on the /proc/self/fd entry links the open file itself. This
    // gives a file opened without a name its name, and it needs /proc mounted.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, newPath, AT_SYMLINK_FOLLOW);
}

int SystemCalls::Rename(const char* from, const char* to) const { return ::rename(from, to); }

int SystemCalls::RenameNoReplace(const char* from, const char* to) const
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int SystemCalls::RenameExchange(const char* from, const char* to) const
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
}

int SystemCalls::Link(const char* from, const char* to) const { return ::link(from, to); }

int SystemCalls::Unlink(const char* path) const { return ::unlink(path); }

int SystemCalls::Mkdir(const char* path, mode_t mode) const { return ::mkdir(path, mode); }

int SystemCalls::ListNames(const char* path, std::vector<std::string>& names) const
{
    DIR* folder = ::opendir(path);
    if (folder == nullptr)
        return -1;
    names.clear();
    // errno is zeroed because readdir returns null both at the end and on an error, and only a
    // changed errno tells them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    // closedir may change errno, so the read error is saved and restored around it.
    const int error = errno;
    ::closedir(folder);
    errno = error;
    return error == 0 ? 0 : -1;
}

// Returns the lowest free descriptor, with close-on-exec set in the same step.
int SystemCalls::Dup(int fd) const { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }
int SystemCalls::Close(int fd) const { return ::close(fd); }

const SystemCalls& RealSystemCalls()
{
    // The object is built once, on first use, and C++ makes that initialisation thread-safe.
    static const SystemCalls real;
    return real;
}

}  // namespace tovrin
