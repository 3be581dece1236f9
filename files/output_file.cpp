#include "files/output_file.h"

#include "files/folder_sync_error.h"
#include "files/io_error.h"
#include "files/stale_temporaries.h"
#include "files/system_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin {

namespace {

// A safe file is handed to the disk in slices of this size while it is written, so that
// the sync before the rename finds little left to do.
constexpr unsigned long long kWriteBackSlice = 32ull << 20;

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// False when the system reports a failure; `err` then holds its code.
bool SyncFolder(const std::string& dir, const SystemCalls& sys, int& err)
{
    const int fd = sys.Open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        err = errno;
        return false;
    }
    const int rc = sys.Fsync(fd);
    err = errno;
    sys.Close(fd);
    // Some file systems cannot sync a folder.
    return rc == 0 || err == EINVAL || err == EROFS;
}

}  // namespace

void RefuseReadOnlyTarget(const std::string& path)
{
    struct stat st { };
    if (::stat(path.c_str(), &st) != 0)
        return;  // nothing there yet
    if (S_ISDIR(st.st_mode))
        throw IoError(EISDIR, path, "запись в файл, который является папкой");
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw IoError(EACCES, path, "запись в файл только для чтения");
}

OutputFile::OutputFile(std::string path, bool safe) : OutputFile(std::move(path), safe, RealSystemCalls()) { }

OutputFile::OutputFile(std::string path, bool safe, const SystemCalls& sys)
    : sys_(sys), path_(std::move(path)), dir_(FolderOf(path_)), safe_(safe)
{
    RefuseReadOnlyTarget(path_);
    if (safe_) {
        OpenSafe();
        return;
    }
    // Scratch files in the program folder: a symbolic link in their place is not followed.
    // The old content is written over rather than emptied first: the scratch file of a
    // conversion is about as long as the last one, and emptying it would free all its
    // cached pages and disk blocks (waiting for the disk) only to take them again. The
    // file is cut to what was written when it is closed.
    fd_ = sys_.Open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0)
        ThrowIoError(path_, "открытие файла для записи");
    struct stat st { };
    cutToLength_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
}

void OutputFile::OpenSafe()
{
    struct stat st { };
    if (::stat(path_.c_str(), &st) == 0) {
        mode_ = st.st_mode & 07777;
        keepMode_ = true;
    }
    RemoveStaleTemporaries(dir_, sys_);
    // An unnamed file vanishes by itself if the process dies before the rename. It is
    // locked too, for the moment between getting its name and the rename.
    fd_ = sys_.Open(dir_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
        unnamed_ = true;
        if (sys_.Flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            Discard();
            throw IoError(err, path_, "блокировка временного файла");
        }
        return;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        ThrowIoError(path_, "создание файла");
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (OpenNamedTemporary(random()))
            return;
    }
    throw IoError(EEXIST, path_, "создание временного файла");
}

// True when the named temporary file is created and locked; false when the name was taken
// (or taken away before the lock) and another should be tried.
bool OutputFile::OpenNamedTemporary(unsigned number)
{
    const std::string name = TemporaryNameFor(dir_, NameOf(path_), number);
    fd_ = sys_.Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        if (errno == EEXIST)
            return false;
        ThrowIoError(name, "создание временного файла");
    }
    tempPath_ = name;
    if (sys_.Flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        // Another writer's cleaning holds it; it will remove the name.
        sys_.Close(fd_);
        fd_ = -1;
        tempPath_.clear();
        if (err == EWOULDBLOCK)
            return false;
        throw IoError(err, name, "блокировка временного файла");
    }
    // Between the creation and the lock, a cleaning writer may have taken it for stale.
    struct stat held { };
    struct stat named { };
    if (::fstat(fd_, &held) != 0 || held.st_nlink == 0 || ::lstat(name.c_str(), &named) != 0
        || named.st_ino != held.st_ino) {
        sys_.Close(fd_);
        fd_ = -1;
        tempPath_.clear();
        return false;
    }
    return true;
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Discard() noexcept
{
    if (cutToLength_ && fd_ >= 0)
        sys_.Ftruncate(fd_, static_cast<off_t>(written_));  // no old bytes after the new ones
    if (!tempPath_.empty()) {
        sys_.Unlink(tempPath_.c_str());  // while still locked
        tempPath_.clear();
    }
    if (fd_ >= 0) {
        sys_.Close(fd_);
        fd_ = -1;
    }
}

void OutputFile::Write(const char* data, std::size_t size)
{
    if (fd_ < 0)
        throw IoError(EBADF, path_, "запись в закрытый файл");
    while (size > 0) {
        const ssize_t n = sys_.Write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowIoError(path_, "запись в файл");
        }
        if (n == 0)
            throw IoError(ENOSPC, path_, "запись в файл");
        data += n;
        size -= static_cast<std::size_t>(n);
        written_ += static_cast<unsigned long long>(n);
    }
    StartWriteBack();
}

// Hands what was written since the last slice to the disk, without waiting for it.
void OutputFile::StartWriteBack()
{
    if (!safe_ || written_ - handedOn_ < kWriteBackSlice)
        return;
    sys_.StartWriteBack(fd_, static_cast<off_t>(handedOn_), static_cast<off_t>(written_ - handedOn_));
    handedOn_ = written_;
}

void OutputFile::AppendFrom(int fd, unsigned long long offset, const std::string& sourcePath)
{
    if (fd_ < 0)
        throw IoError(EBADF, path_, "запись в закрытый файл");
    auto in = static_cast<off_t>(offset);
    bool kernelCopy = true;
    for (;;) {
        if (kernelCopy) {
            const ssize_t n = sys_.CopyFileRange(fd, &in, fd_, kWriteBackSlice);
            if (n > 0) {
                written_ += static_cast<unsigned long long>(n);
                StartWriteBack();
                continue;
            }
            if (n == 0)
                return;
            if (errno == EINTR)
                continue;
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
                ThrowIoError(path_, "копирование в файл из " + sourcePath);
            kernelCopy = false;  // not between these files: copy through a buffer
        }
        char buffer[256 * 1024];
        const ssize_t n = sys_.Pread(fd, buffer, sizeof buffer, in);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowIoError(sourcePath, "чтение файла");
        }
        if (n == 0)
            return;
        Write(buffer, static_cast<std::size_t>(n));
        in += n;
    }
}

void OutputFile::SetModificationTime(long long seconds, long nanoseconds)
{
    hasTime_ = true;
    seconds_ = seconds;
    nanoseconds_ = nanoseconds;
}

void OutputFile::NameUnnamedFile()
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryNameFor(dir_, NameOf(path_), random());
        if (sys_.Linkat(fd_, name.c_str()) == 0) {
            tempPath_ = name;
            return;
        }
        if (errno != EEXIST)
            ThrowIoError(path_, "создание временного файла");
    }
    throw IoError(EEXIST, path_, "создание временного файла");
}

void OutputFile::Commit()
{
    if (fd_ < 0)
        throw IoError(EBADF, path_, "завершение записи закрытого файла");
    try {
        if (cutToLength_ && sys_.Ftruncate(fd_, static_cast<off_t>(written_)) != 0)
            ThrowIoError(path_, "усечение файла до записанной длины");
        cutToLength_ = false;
        if (hasTime_) {
            const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds_), nanoseconds_}};
            if (sys_.Futimens(fd_, times) != 0)
                ThrowIoError(path_, "установка времени изменения");
        }
        if (!safe_) {
            const int fd = fd_;
            fd_ = -1;
            if (sys_.Close(fd) != 0)
                ThrowIoError(path_, "закрытие файла");
            return;
        }
        if (keepMode_ && sys_.Fchmod(fd_, mode_) != 0)
            ThrowIoError(path_, "установка прав доступа");
        if (sys_.Fsync(fd_) != 0)
            ThrowIoError(path_, "сброс файла на диск");
        // Check again: the target may have become read-only while we wrote.
        RefuseReadOnlyTarget(path_);
        if (unnamed_)
            NameUnnamedFile();
        // Renamed while still open and locked, so that no cleaning writer takes it for stale.
        if (sys_.Rename(tempPath_.c_str(), path_.c_str()) != 0)
            ThrowIoError(path_, "замена файла");
        tempPath_.clear();
    } catch (...) {
        Discard();
        throw;
    }
    // From here on the new file is in place: every failure says so.
    const int fd = fd_;
    fd_ = -1;
    const bool closed = sys_.Close(fd) == 0;
    int err = errno;
    if (!SyncFolder(dir_, sys_, err) || !closed)
        throw FolderSyncError(err, dir_, path_);
}

}  // namespace tovrin
