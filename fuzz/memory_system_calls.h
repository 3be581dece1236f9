#pragma once

#include "files/system_calls.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin::fuzz {

// A file system held in memory behind the system-call seam: folders, regular files, unnamed
// files (O_TMPFILE) and their names (linkat), hard links, renames with and without replacing,
// exclusive and shared flocks, extended attributes, owner, group, mode and modification time.
// Nothing reaches the disk and syncs cost nothing, so a fuzz target runs the files layer at
// memory speed. Paths are absolute ("/" is the root; "." and ".." are taken as they read).
// There are no symbolic links, FIFOs or devices, and permission bits are kept but not
// enforced, as for root; a flock that would have to wait fails with EDEADLK, since nothing
// else could ever release it. The calls are not thread-safe: one object, one thread.
class MemorySystemCalls : public SystemCalls {
public:
    struct Options {
        bool unnamedFiles = true;  // false: O_TMPFILE fails with EOPNOTSUPP, as on file systems without it
        bool kernelCopy = true;    // false: copy_file_range fails with ENOSYS, so callers copy themselves
        uid_t user = 1000;         // the effective user, owner of what is created
        gid_t group = 1000;
    };
    MemorySystemCalls();
    explicit MemorySystemCalls(Options options);
    ~MemorySystemCalls() override;
    MemorySystemCalls(const MemorySystemCalls&) = delete;
    MemorySystemCalls& operator=(const MemorySystemCalls&) = delete;

    // Seeding and looking, for the caller (not through file descriptors). MakeFolders creates
    // the missing folders of `path`; WriteFile replaces the bytes of the file at `path` (created
    // with mode 0644, its folder must exist). False when the path cannot hold them.
    bool MakeFolders(const std::string& path) const;
    bool WriteFile(const std::string& path, std::string_view bytes) const;
    std::optional<std::string> ReadFile(const std::string& path) const;  // none unless a regular file
    // As ReadFile, without a copy: valid until the file next changes.
    std::optional<std::string_view> FileBytes(const std::string& path) const;
    std::vector<std::string> Entries(const std::string& folder) const;  // names in order
    int OpenDescriptors() const;
    // Forgets every file and folder but the root and every descriptor, which count from 3 again.
    void Clear() const;

    int Open(const char* path, int flags, mode_t mode) const override;
    ssize_t Read(int fd, void* data, size_t size) const override;
    ssize_t Write(int fd, const void* data, size_t size) const override;
    ssize_t Pread(int fd, void* data, size_t size, off_t offset) const override;
    ssize_t CopyFileRange(int in, off_t* inOffset, int out, size_t size) const override;
    int StartWriteBack(int fd, off_t offset, off_t size) const override;
    int Ftruncate(int fd, off_t size) const override;
    int Fsync(int fd) const override;
    int Fstat(int fd, struct stat* st) const override;
    int Lstat(const char* path, struct stat* st) const override;
    int Stat(const char* path, struct stat* st) const override;
    uid_t EffectiveUser() const override;
    int Access(const char* path, int mode) const override;
    int Fchmod(int fd, mode_t mode) const override;
    int Fchown(int fd, uid_t owner, gid_t group) const override;
    int Futimens(int fd, const struct timespec times[2]) const override;
    int ClearNonBlocking(int fd) const override;
    int Flock(int fd, int operation) const override;
    int SetMark(int fd, const char* name) const override;
    ssize_t GetMark(int fd, const char* name) const override;
    int RemoveMark(int fd, const char* name) const override;
    ssize_t ListAttributes(const char* path, char* names, size_t size) const override;
    ssize_t GetAttribute(const char* path, const char* name, void* value, size_t size) const override;
    int SetAttribute(int fd, const char* name, const void* value, size_t size) const override;
    int Linkat(int fd, const char* newPath) const override;
    int Rename(const char* from, const char* to) const override;
    int RenameNoReplace(const char* from, const char* to) const override;
    int Link(const char* from, const char* to) const override;
    int Unlink(const char* path) const override;
    int Mkdir(const char* path, mode_t mode) const override;
    int ListNames(const char* path, std::vector<std::string>& names) const override;
    int Dup(int fd) const override;
    int Close(int fd) const override;

private:
    struct State;
    // The seam's calls are const (the real system holds no state); this one's state changes
    // behind them.
    std::unique_ptr<State> state_;
};

}  // namespace tovrin::fuzz
