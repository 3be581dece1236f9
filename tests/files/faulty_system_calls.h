#pragma once

#include "files/system_calls.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace tovrin::test {

// The real system with faults a test switches on: what a full disk, a signal or a file
// system without unnamed files or in-kernel copies would do, or the process killed (SIGKILL,
// nothing cleaned up) at the nth call of one kind.
class FaultySystemCalls : public SystemCalls {
public:
    int tmpfileError = 0;          // opening an unnamed file fails with this
    bool interrupt = false;        // every other write and copy is interrupted (EINTR)
    std::size_t mostPerWrite = 0;  // writes take at most this many bytes (0: all)
    std::size_t mostPerCopy = 0;   // copy_file_range copies at most this many bytes (0: all asked)
    long long spaceLeft = -1;      // bytes the disk still takes (-1: no limit)
    int copyError = 0;             // copy_file_range fails with this
    int fileSyncError = 0;         // fsync of a file fails with this
    int folderSyncError = 0;       // fsync of a folder fails with this
    int renameError = 0;
    int truncateError = 0;             // ftruncate fails with this
    int readError = 0;                 // read fails with this
    std::size_t mostPerRead = 0;       // reads give at most this many bytes (0: all asked)
    bool interruptReads = false;       // every other read is interrupted (EINTR)
    bool noMarks = false;              // a file system without extended attributes
    int noReplaceError = 0;            // renameat2 with RENAME_NOREPLACE fails with this (EINVAL, ENOSYS)
    int exchangeError = 0;             // renameat2 with RENAME_EXCHANGE fails with this (EINVAL, ENOSYS)
    std::function<void()> beforeMove;  // runs as the final rename or link begins: a file appears
    // Kills the process at call number killOn of the kind killAt: "write" (copies included),
    // "chmod", "fsync" (the file's, then its folder's), "link" (naming an unnamed file) or "rename"
    // (swaps of names included).
    std::string killAt;
    int killOn = 0;

    mutable std::atomic<long long> copies{0};  // copy_file_range calls that copied something
    mutable std::atomic<int> interruptions{0};

    int Open(const char* path, int flags, mode_t mode) const override
    {
        if ((flags & O_TMPFILE) == O_TMPFILE && tmpfileError != 0)
            return Fail(tmpfileError);
        return SystemCalls::Open(path, flags, mode);
    }

    ssize_t Read(int fd, void* data, size_t size) const override
    {
        if (readError != 0)
            return Fail(readError);
        if (interruptReads && (readToggle_++ % 2) == 0)
            return Fail(EINTR);
        if (mostPerRead != 0 && size > mostPerRead)
            size = mostPerRead;
        return SystemCalls::Read(fd, data, size);
    }

    int SetMark(int fd, const char* name) const override
    {
        return noMarks ? Fail(ENOTSUP) : SystemCalls::SetMark(fd, name);
    }

    ssize_t GetMark(int fd, const char* name) const override
    {
        return noMarks ? Fail(ENOTSUP) : SystemCalls::GetMark(fd, name);
    }

    ssize_t Write(int fd, const void* data, size_t size) const override
    {
        KillAt("write");
        if (Interrupted())
            return Fail(EINTR);
        if (mostPerWrite != 0 && size > mostPerWrite)
            size = mostPerWrite;
        if (spaceLeft >= 0) {
            long long left = written_.load();
            if (left >= spaceLeft)
                return Fail(ENOSPC);
            if (static_cast<long long>(size) > spaceLeft - left)
                size = static_cast<size_t>(spaceLeft - left);
        }
        const ssize_t n = SystemCalls::Write(fd, data, size);
        if (n > 0)
            written_ += n;
        return n;
    }

    ssize_t CopyFileRange(int in, off_t* inOffset, int out, size_t size) const override
    {
        KillAt("write");  // a write too, in the kernel
        if (copyError != 0)
            return Fail(copyError);
        if (Interrupted())
            return Fail(EINTR);
        if (mostPerCopy != 0 && size > mostPerCopy)
            size = mostPerCopy;
        const ssize_t n = SystemCalls::CopyFileRange(in, inOffset, out, size);
        if (n > 0)
            ++copies;
        return n;
    }

    int Fchmod(int fd, mode_t mode) const override
    {
        KillAt("chmod");
        return SystemCalls::Fchmod(fd, mode);
    }

    int Fsync(int fd) const override
    {
        KillAt("fsync");
        struct stat st { };
        const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        const int error = folder ? folderSyncError : fileSyncError;
        return error != 0 ? Fail(error) : SystemCalls::Fsync(fd);
    }

    int Ftruncate(int fd, off_t size) const override
    {
        return truncateError != 0 ? Fail(truncateError) : SystemCalls::Ftruncate(fd, size);
    }

    int Linkat(int fd, const char* newPath) const override
    {
        KillAt("link");
        return SystemCalls::Linkat(fd, newPath);
    }

    int Rename(const char* from, const char* to) const override
    {
        KillAt("rename");
        if (renameError != 0)
            return Fail(renameError);
        Moving();
        return SystemCalls::Rename(from, to);
    }

    int RenameNoReplace(const char* from, const char* to) const override
    {
        if (noReplaceError != 0)
            return Fail(noReplaceError);
        Moving();
        return SystemCalls::RenameNoReplace(from, to);
    }

    int RenameExchange(const char* from, const char* to) const override
    {
        KillAt("rename");
        if (exchangeError != 0)
            return Fail(exchangeError);
        Moving();
        return SystemCalls::RenameExchange(from, to);
    }

    int Link(const char* from, const char* to) const override
    {
        Moving();
        return SystemCalls::Link(from, to);
    }

private:
    void KillAt(const char* call) const
    {
        if (killOn > 0 && killAt == call && ++seen_ == killOn)
            ::raise(SIGKILL);
    }

    void Moving() const
    {
        if (beforeMove)
            beforeMove();
    }

    static int Fail(int error)
    {
        errno = error;
        return -1;
    }

    bool Interrupted() const
    {
        if (!interrupt || (toggle_++ % 2) != 0)
            return false;
        ++interruptions;
        return true;
    }

    mutable std::atomic<long long> written_{0};
    mutable std::atomic<unsigned> toggle_{0};
    mutable std::atomic<unsigned> readToggle_{0};
    mutable std::atomic<int> seen_{0};
};

}  // namespace tovrin::test
