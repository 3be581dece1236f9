/*
 * Opens the target for writing, either directly in replace mode or, in safe mode, as an unnamed
 * O_TMPFILE file, falling back to a randomly named hidden file in the same folder. Write and
 * AppendFrom put bytes through fd_. Commit sets the time and mode, syncs, gives an unnamed file a
 * name, closes it, renames it over the target and syncs the folder. Any failure in Commit, and
 * also the destructor, runs Discard, which closes fd_ and unlinks any temporary name still held.
 */
#include "conversion/output_file.h"

#include "conversion/io_error.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin {

namespace {

// Finds the folder for the temporary file: "a.txt" gives ".", "/a" gives "/", and "d/a.txt" gives
// "d".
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

void SyncFolder(const std::string& dir)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        ThrowIoError(dir, "открытие папки для синхронизации");
    const int rc = ::fsync(fd);
    // errno is saved before close(), which may change it.
    const int err = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the rename itself has happened by now.
    if (rc != 0 && err != EINVAL && err != EROFS)
        throw IoError(err, dir, "синхронизация папки");
}

}  // namespace

void RefuseReadOnlyTarget(const std::string& path)
{
    struct stat st {};
    // Any stat failure, not only a missing file, passes here and is left to the open that follows.
    if (::stat(path.c_str(), &st) != 0)
        return;  // nothing there yet
    if (S_ISDIR(st.st_mode))
        throw IoError(EISDIR, path, "запись в файл, который является папкой");
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw IoError(EACCES, path, "запись в файл только для чтения");
}

OutputFile::OutputFile(std::string path, bool safe) : path_(std::move(path)), dir_(FolderOf(path_)), safe_(safe)
{
    RefuseReadOnlyTarget(path_);
    if (safe_) {
        OpenSafe();
        return;
    }
    // Scratch files in the program folder: a symbolic link in their place is not followed.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0)
        ThrowIoError(path_, "открытие файла для записи");
}

void OutputFile::OpenSafe()
{
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
        // Only the permission bits of an existing target are kept, to be put on the new file at
        // Commit.
        mode_ = st.st_mode & 07777;
        keepMode_ = true;
    }
    // An unnamed file vanishes by itself if the process dies before the rename.
    fd_ = ::open(dir_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
        unnamed_ = true;
        return;
    }
    // These are the errors an unsupported O_TMPFILE gives; only they fall back to a named
    // temporary.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        ThrowIoError(path_, "создание файла");
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath_ = dir_ + "/." + NameOf(path_) + ".tovrin-" + std::to_string(random());
        // O_EXCL never opens an existing file: a taken name gives EEXIST and another random name
        // is tried, up to 100 times.
        fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            return;
        if (errno != EEXIST)
            break;
    }
    const std::string failed = tempPath_;
    tempPath_.clear();
    ThrowIoError(failed, "создание временного файла");
}

OutputFile::~OutputFile()
{
    Discard();
}

void OutputFile::Discard() noexcept
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

void OutputFile::Write(const char* data, std::size_t size)
{
    if (fd_ < 0)
        throw IoError(EBADF, path_, "запись в закрытый файл");
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowIoError(path_, "запись в файл");
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void OutputFile::AppendFrom(int fd, unsigned long long offset, const std::string& sourcePath)
{
    if (fd_ < 0)
        throw IoError(EBADF, path_, "запись в закрытый файл");
    auto in = static_cast<off64_t>(offset);
    bool kernelCopy = true;
    for (;;) {
        if (kernelCopy) {
            // In slices, each handed to the disk at once, so that the sync at the end finds
            // little left to write.
            const off64_t at = ::lseek64(fd_, 0, SEEK_CUR);
            // The kernel advances `in` by what it copied. With a null output offset it writes at
            // fd_'s position and moves it, which is why that position is read first.
            const ssize_t n = ::copy_file_range(fd, &in, fd_, nullptr, 64 << 20, 0);
            if (n > 0) {
                if (safe_ && at >= 0)
                    ::sync_file_range(fd_, at, n, SYNC_FILE_RANGE_WRITE);
                continue;
            }
            if (n == 0)
                return;
            if (errno == EINTR)
                continue;
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
                ThrowIoError(path_, "копирование в файл из " + sourcePath);
            // `in` already counts what the kernel copied, so the buffered copy resumes there and
            // copies no byte twice.
            kernelCopy = false;  // not between these files: copy through a buffer
        }
        char buffer[256 * 1024];
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, in);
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

void OutputFile::Commit()
{
    if (fd_ < 0)
        throw IoError(EBADF, path_, "завершение записи закрытого файла");
    try {
        if (hasTime_) {
            // The access time is left as it is; only the modification time is set.
            const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds_), nanoseconds_}};
            if (::futimens(fd_, times) != 0)
                ThrowIoError(path_, "установка времени изменения");
        }
        if (!safe_) {
            const int fd = fd_;
            fd_ = -1;
            if (::close(fd) != 0)
                ThrowIoError(path_, "закрытие файла");
            return;
        }
        // Restores the old target's permission bits on the new file before it takes the target's
        // place.
        if (keepMode_ && ::fchmod(fd_, mode_) != 0)
            ThrowIoError(path_, "установка прав доступа");
        if (::fsync(fd_) != 0)
            ThrowIoError(path_, "сброс файла на диск");
        // Check again: the target may have become read-only while we wrote.
        RefuseReadOnlyTarget(path_);
        if (unnamed_) {
            std::random_device random;
            for (int attempt = 0; attempt < 100; ++attempt) {
                const std::string name = dir_ + "/." + NameOf(path_) + ".tovrin-" + std::to_string(random());
                const std::string self = "/proc/self/fd/" + std::to_string(fd_);
                // An unnamed file can only be renamed once it has a name; linking its /proc
                // descriptor path gives it one.
                if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                    tempPath_ = name;
                    break;
                }
                if (errno != EEXIST)
                    ThrowIoError(path_, "создание временного файла");
            }
            if (tempPath_.empty())
                throw IoError(EEXIST, path_, "создание временного файла");
        }
        const int fd = fd_;
        // The file is marked closed before close(), so Discard does not close it again if close()
        // fails.
        fd_ = -1;
        if (::close(fd) != 0)
            ThrowIoError(path_, "закрытие файла");
        if (::rename(tempPath_.c_str(), path_.c_str()) != 0)
            ThrowIoError(path_, "замена файла");
        // After the rename this name is the target, so it is cleared before Discard could unlink
        // it.
        tempPath_.clear();
        SyncFolder(dir_);
    } catch (...) {
        // Closes the descriptor and removes any named temporary, leaving the old target in place.
        Discard();
        throw;
    }
}

}  // namespace tovrin
