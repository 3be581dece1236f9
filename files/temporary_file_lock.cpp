/*
 * Serialises conversions on one program folder by an exclusive flock on its temporary file. The
 * constructor opens the file through Open, which refuses a shared folder, a symbolic link and any
 * file RefuseForeignFile rejects, and keeps the descriptor in fd_. Lock and TryLock take the
 * flock, then ask HoldsTheNamedFile whether the locked file is still the one under path_, and
 * reopen and lock again when it is not. Release and the destructor close fd_. Every system call
 * goes through sys_.
 */
#include "files/temporary_file_lock.h"

#include "files/io_error.h"
#include "files/regular_file.h"
#include "files/same_file.h"
#include "files/shared_folder.h"
#include "files/system_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>

namespace tovrin {

TemporaryFileLock::TemporaryFileLock(std::string path) : TemporaryFileLock(std::move(path), RealSystemCalls()) { }

TemporaryFileLock::TemporaryFileLock(std::string path, const SystemCalls& sys) : path_(std::move(path)), sys_(sys)
{
    Open();
}

void TemporaryFileLock::Open()
{
    // The file created here is the one the conversion then writes its data into: in a shared
    // folder that would be a file left open to every user, or one another user left there.
    const auto slash = path_.rfind('/');
    // The folder holding path_: "a/b.tmp" gives "a", "/b.tmp" gives "/" and a bare "b.tmp" gives
    // ".", so the shared-folder test never gets an empty folder.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    if (IsSharedFolder(folder, sys_)) {
        struct stat st { };
        const bool link = sys_.Lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        throw IoError(EPERM, path_, IoError::WholeText{io_messages::TemporaryInSharedFolder(path_, folder, link)});
    }
    try {
        fd_ = OpenRegularFile(path_, O_RDONLY | O_CREAT | O_NOFOLLOW, 0666, sys_, io_messages::OpeningTemporary());
        struct stat st { };
        if (sys_.Fstat(fd_.get(), &st) != 0)
            ThrowIoError(path_, io_messages::ReadingTemporaryProperties());
        RefuseForeignFile(path_, st, io_messages::OpeningTemporary(), sys_);
    } catch (const IoError& error) {
        struct stat st { };
        // O_NOFOLLOW makes the open fail with ELOOP on a symbolic link; the message is replaced
        // only when Lstat confirms a link, and any other error is rethrown as it was.
        if (error.code() == ELOOP && sys_.Lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            throw IoError(ELOOP, path_, IoError::WholeText{io_messages::TemporaryIsLink(path_)});
        throw;
    }
}

TemporaryFileLock::~TemporaryFileLock() { Release(); }

bool TemporaryFileLock::HoldsTheNamedFile()
{
    struct stat held { };
    struct stat named { };
    if (sys_.Fstat(fd_.get(), &held) != 0)
        ThrowIoError(path_, io_messages::ReadingTemporaryProperties());
    if (sys_.Lstat(path_.c_str(), &named) != 0 || !SameFile(named, held))
        return false;  // a conversion that held it before gave the name to a new file
    if (held.st_nlink <= 1)
        return true;
    // The name has another hard link: removing it lets the next Open create a file of its own.
    // ENOENT means the name is already gone, which serves as well.
    if (sys_.Unlink(path_.c_str()) != 0 && errno != ENOENT)
        ThrowIoError(path_, io_messages::ReplacingLinkedTemporary());
    return false;
}

bool TemporaryFileLock::Lock(int operation)
{
    // Attempts 0 to 3 each lock and check. The first three failed checks reopen, and the fourth
    // throws EAGAIN: at most four locks and three reopens.
    for (int attempt = 0;; ++attempt) {
        int rc;
        do {
            rc = sys_.Flock(fd_.get(), operation);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            if (errno == EWOULDBLOCK)
                return false;
            ThrowIoError(path_, io_messages::LockingTemporary());
        }
        if (HoldsTheNamedFile())
            return true;
        if (attempt > 2)
            throw IoError(EAGAIN, path_, io_messages::LockingTemporary());
        Open();
    }
}

bool TemporaryFileLock::TryLock() { return Lock(LOCK_EX | LOCK_NB); }

void TemporaryFileLock::Lock() { Lock(LOCK_EX); }

void TemporaryFileLock::Release()
{
    // Closing the descriptor drops the lock.
    fd_.Reset();
}

}  // namespace tovrin
