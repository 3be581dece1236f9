#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

struct stat;
struct timespec;

namespace tovrin {

// The system calls that reading and writing a file make, in one place, so that a test can
// make any of them fail (a full disk half way, an interrupted call, a short read, a file
// system without unnamed files, in-kernel copies or extended attributes). Each returns what
// the system call returns and leaves errno as it does. The real system is the default
// everywhere; a test passes an object of its own derived class.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode) const;
    virtual ssize_t Read(int fd, void* data, size_t size) const;
    virtual ssize_t Write(int fd, const void* data, size_t size) const;
    virtual ssize_t Pread(int fd, void* data, size_t size, off_t offset) const;
    virtual ssize_t CopyFileRange(int in, off_t* inOffset, int out, size_t size) const;
    virtual int StartWriteBack(int fd, off_t offset, off_t size) const;  // sync_file_range, no waiting
    virtual int Ftruncate(int fd, off_t size) const;
    virtual int Fsync(int fd) const;
    virtual int Fstat(int fd, struct stat* st) const;
    virtual int Lstat(const char* path, struct stat* st) const;
    virtual int Stat(const char* path, struct stat* st) const;  // follows links
    virtual uid_t EffectiveUser() const;
    // faccessat as the effective user: whether it may read, write or enter (R_OK, W_OK, X_OK)
    // what `path` names, or (F_OK) whether anything is there, links followed.
    virtual int Access(const char* path, int mode) const;
    virtual int Fchmod(int fd, mode_t mode) const;
    virtual int Fchown(int fd, uid_t owner, gid_t group) const;
    virtual int Futimens(int fd, const struct timespec times[2]) const;
    virtual int ClearNonBlocking(int fd) const;  // fcntl F_SETFL without O_NONBLOCK
    virtual int Flock(int fd, int operation) const;
    // 0 when no other open file (another process's, a mapping's) refers to the file of `fd`:
    // a write lease (fcntl F_SETLEASE) taken and given back at once. -1 with EAGAIN when one
    // does; with another errno (EINVAL, EACCES) where leases are not kept or not ours to take.
    virtual int CheckNoOtherOpen(int fd) const;
    virtual int SetMark(int fd, const char* name) const;      // fsetxattr with an empty value
    virtual ssize_t GetMark(int fd, const char* name) const;  // fgetxattr; -1 with ENODATA when unset
    virtual int RemoveMark(int fd, const char* name) const;   // fremovexattr
    // The extended attributes of the file at `path` itself (a link is not followed):
    // llistxattr, lgetxattr; and fsetxattr to give one to an open file.
    virtual ssize_t ListAttributes(const char* path, char* names, size_t size) const;
    virtual ssize_t GetAttribute(const char* path, const char* name, void* value, size_t size) const;
    virtual int SetAttribute(int fd, const char* name, const void* value, size_t size) const;
    virtual int Linkat(int fd, const char* newPath) const;  // gives the open unnamed file `fd` a name
    virtual int Rename(const char* from, const char* to) const;
    virtual int RenameNoReplace(const char* from, const char* to) const;  // EEXIST when `to` exists
    // renameat2 with RENAME_EXCHANGE: the two names swap their files in one step; EINVAL
    // (or ENOSYS) where the file system or kernel cannot.
    virtual int RenameExchange(const char* from, const char* to) const;
    virtual int Link(const char* from, const char* to) const;  // EEXIST when `to` exists
    virtual int Unlink(const char* path) const;
    virtual int Mkdir(const char* path, mode_t mode) const;
    // The names in the folder `path` (opendir, readdir), without "." and "..", in no set
    // order; 0, or -1 with errno set.
    virtual int ListNames(const char* path, std::vector<std::string>& names) const;
    virtual int Dup(int fd) const;  // fcntl F_DUPFD_CLOEXEC: a second descriptor of the same open file
    virtual int Close(int fd) const;
};

// The real system calls; the object holds no state.
const SystemCalls& RealSystemCalls();

}  // namespace tovrin
