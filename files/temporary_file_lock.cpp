#include "files/temporary_file_lock.h"

#include "files/io_error.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin {

TemporaryFileLock::TemporaryFileLock(std::string path) : path_(std::move(path))
{
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ >= 0)
        return;
    const int error = errno;
    struct stat st { };
    if (::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        throw std::runtime_error("Временный файл " + path_
                                 + " является символической ссылкой: перевод остановлен, "
                                   "чтобы не перезаписать файл, на который она указывает. Удалите ссылку.");
    throw IoError(error, path_, "открытие временного файла");
}

TemporaryFileLock::~TemporaryFileLock() { Release(); }

bool TemporaryFileLock::TryLock()
{
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0)
        return true;
    if (errno == EWOULDBLOCK)
        return false;
    ThrowIoError(path_, "блокировка временного файла");
}

void TemporaryFileLock::Lock()
{
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        ThrowIoError(path_, "блокировка временного файла");
}

void TemporaryFileLock::Release()
{
    // Closing the descriptor drops the lock.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace tovrin
