#include "files/output_file.h"

#include "files/io_error.h"
#include "files/regular_file.h"
#include "files/same_file.h"
#include "files/scratch_sibling.h"
#include "files/shared_folder.h"
#include "files/stale_temporaries.h"
#include "files/system_calls.h"
#include "files/target_exists_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tovrin {

namespace {

// An attribute the program may not set or remove (not root; another namespace than user's
// and the ACLs) is left as it is; errno tells the failure just met.
bool RefusedOutsideOurNamespaces(const std::string& name)
{
    const bool ours = name.rfind("user.", 0) == 0 || name.rfind("system.", 0) == 0;
    return errno == EPERM && !ours;
}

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

void RefuseReadOnlyTarget(const std::string& path, const SystemCalls& sys)
{
    struct stat st { };
    if (sys.Lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
        return;  // nothing there yet, or a link that the rename replaces
    if (S_ISDIR(st.st_mode))
        throw IoError(EISDIR, path, io_messages::WritingIntoFolder());
    if (!S_ISREG(st.st_mode))
        ThrowNotRegularFile(path, st.st_mode, io_messages::Writing());
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw IoError(EACCES, path, io_messages::WritingReadOnly());
}

bool EntryExists(const std::string& path, const SystemCalls& sys)
{
    struct stat st { };
    return sys.Lstat(path.c_str(), &st) == 0;
}

OutputFile::OutputFile(std::string path, bool safe) : OutputFile(std::move(path), safe, RealSystemCalls()) { }

OutputFile::OutputFile(std::string path, bool safe, const SystemCalls& sys, Existing existing, OutputOptions options)
    : sys_(sys), path_(std::move(path)), dir_(FolderOf(path_)), safe_(safe), existing_(existing), options_(options)
{
    if (safe_)
        OpenSafe();
    else
        OpenScratch();
}

// Scratch files in the program folder: a symbolic link in their place is not followed, and
// anything but a regular file is refused without waiting on it. The old content is written
// over rather than emptied first: the scratch file of a conversion is about as long as the
// last one, and emptying it would free all its cached pages and disk blocks (waiting for
// the disk) only to take them again. The file is cut to what was written when it is closed.
void OutputFile::OpenScratch()
{
    RefuseReadOnlyTarget(path_, sys_);
    // In a shared folder only a file created here and now is surely ours.
    const bool shared = IsSharedFolder(dir_, sys_);
    for (int attempt = 0;; ++attempt) {
        try {
            fd_ = OpenRegularFile(path_, O_WRONLY | O_CREAT | O_NOFOLLOW | (shared ? O_EXCL : 0), options_.mode, sys_,
                                  io_messages::OpeningForWriting());
        } catch (const IoError& error) {
            if (shared && error.code() == EEXIST)
                ThrowInSharedFolder(path_, dir_, io_messages::OpeningForWriting());
            throw;
        }
        struct stat st { };
        if (sys_.Fstat(fd_.get(), &st) != 0)
            ThrowIoError(path_, io_messages::ReadingProperties());
        RefuseForeignFile(path_, st, io_messages::OpeningForWriting(), sys_);
        if (st.st_nlink <= 1)
            break;
        // Another name of the same file would see every byte written here: this name gets
        // a file of its own instead.
        fd_.Reset();
        if (attempt > 2 || (sys_.Unlink(path_.c_str()) != 0 && errno != ENOENT))
            throw IoError(attempt > 2 ? EMLINK : errno, path_, io_messages::ReplacingLinkedFile());
    }
    cutToLength_ = true;
}

// What stands at the target decides what may happen to it, and what the new file keeps.
void OutputFile::CheckSafeTarget()
{
    struct stat st { };
    if (sys_.Lstat(path_.c_str(), &st) != 0)
        return;
    if (existing_ == Existing::Keep)
        throw TargetExistsError(path_);
    // Whoever left it there, it goes nowhere but to its owner.
    if (IsSharedFolder(dir_, sys_))
        ThrowInSharedFolder(path_, dir_, io_messages::Replacing());
    RefuseReadOnlyTarget(path_, sys_);
    if (S_ISREG(st.st_mode)) {
        mode_ = st.st_mode & 07777;
        owner_ = st.st_uid;
        group_ = st.st_gid;
        keepMode_ = true;
    }
}

void OutputFile::OpenSafe()
{
    CheckSafeTarget();
    RemoveStaleTemporaries(dir_, NameOf(path_), sys_);
    if (OpenScratchSibling())
        return;
    // An unnamed file vanishes by itself if the process dies before the rename. It is
    // marked and locked too, for the moment between getting its name and the rename.
    fd_ = FileDescriptor(sys_.Open(dir_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, options_.mode), sys_);
    if (fd_) {
        unnamed_ = true;
        MarkAsTemporary(fd_.get(), sys_);
        if (sys_.Flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            Discard();
            throw IoError(err, path_, io_messages::LockingTemporary());
        }
        return;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        ThrowIoError(path_, io_messages::Creating());
    for (unsigned number = 0; number < kTemporaryNames; ++number) {
        if (OpenNamedTemporary(number))
            return;
    }
    throw IoError(EEXIST, path_, io_messages::CreatingTemporary());
}

// True when the bytes go to the target's scratch file, written over in place.
bool OutputFile::OpenScratchSibling()
{
    // A file found in a shared folder may be anyone's; a durable file needs the syncs that
    // a scratch file written over does not get.
    if (!options_.reuseScratch || options_.durable || existing_ != Existing::Replace || IsSharedFolder(dir_, sys_))
        return false;
    const std::string name = ScratchNameFor(dir_, NameOf(path_));
    fd_ = tovrin::OpenScratchSibling(name, sys_);
    if (!fd_)
        return false;
    scratchPath_ = name;
    cutToLength_ = true;
    return true;
}

// True when the named temporary file is created, marked and locked; false when the name was
// taken (or taken away before the lock) and another should be tried.
bool OutputFile::OpenNamedTemporary(unsigned number)
{
    const std::string name = TemporaryNameFor(dir_, NameOf(path_), number);
    fd_ = FileDescriptor(sys_.Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, options_.mode),
                         sys_);
    if (!fd_) {
        if (errno == EEXIST)
            return false;
        ThrowIoError(name, io_messages::CreatingTemporary());
    }
    tempPath_ = name;
    MarkAsTemporary(fd_.get(), sys_);
    if (sys_.Flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        // Another writer's cleaning holds it; it will remove the name.
        fd_.Reset();
        tempPath_.clear();
        if (err == EWOULDBLOCK)
            return false;
        throw IoError(err, name, io_messages::LockingTemporary());
    }
    // Between the creation and the lock, a cleaning writer may have taken it for stale.
    struct stat held { };
    struct stat named { };
    if (sys_.Fstat(fd_.get(), &held) != 0 || held.st_nlink == 0 || sys_.Lstat(name.c_str(), &named) != 0
        || !SameFile(named, held)) {
        fd_.Reset();
        tempPath_.clear();
        return false;
    }
    return true;
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Discard() noexcept
{
    if (cutToLength_ && fd_)
        sys_.Ftruncate(fd_.get(), static_cast<off_t>(written_));  // no old bytes after the new ones
    if (!tempPath_.empty()) {
        sys_.Unlink(tempPath_.c_str());  // while still locked
        tempPath_.clear();
    }
    fd_.Reset();
}

void OutputFile::Write(const char* data, std::size_t size)
{
    if (!fd_)
        throw IoError(EBADF, path_, io_messages::WritingClosed());
    while (size > 0) {
        const ssize_t n = sys_.Write(fd_.get(), data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowIoError(path_, io_messages::Writing());
        }
        if (n == 0)
            throw IoError(ENOSPC, path_, io_messages::Writing());
        data += n;
        size -= static_cast<std::size_t>(n);
        written_ += static_cast<unsigned long long>(n);
    }
    StartWriteBack();
}

// Hands what was written since the last slice to the disk, without waiting for it.
void OutputFile::StartWriteBack()
{
    if (!safe_ || !options_.durable || written_ - handedOn_ < kWriteBackSlice)
        return;
    sys_.StartWriteBack(fd_.get(), static_cast<off_t>(handedOn_), static_cast<off_t>(written_ - handedOn_));
    handedOn_ = written_;
}

void OutputFile::AppendFrom(int fd, unsigned long long offset, const std::string& sourcePath)
{
    if (!fd_)
        throw IoError(EBADF, path_, io_messages::WritingClosed());
    auto in = static_cast<off_t>(offset);
    bool kernelCopy = true;
    for (;;) {
        if (kernelCopy) {
            const ssize_t n = sys_.CopyFileRange(fd, &in, fd_.get(), kWriteBackSlice);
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
                ThrowIoError(path_, io_messages::CopyingFrom(sourcePath));
            kernelCopy = false;  // not between these files: copy through a buffer
        }
        char buffer[256 * 1024];
        const ssize_t n = sys_.Pread(fd, buffer, sizeof buffer, in);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowIoError(sourcePath, io_messages::Reading());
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
    for (unsigned number = 0; number < kTemporaryNames; ++number) {
        const std::string name = TemporaryNameFor(dir_, NameOf(path_), number);
        if (sys_.Linkat(fd_.get(), name.c_str()) == 0) {
            tempPath_ = name;
            return;
        }
        if (errno != EEXIST)
            ThrowIoError(path_, io_messages::CreatingTemporary());
    }
    throw IoError(EEXIST, path_, io_messages::CreatingTemporary());
}

// The new file takes the place of the old one with its owner, group, extended attributes
// (its ACL among them) and mode. Only root may give a file away: for anyone else the group
// alone is tried, and the file stays theirs.
void OutputFile::KeepOwnerAndMode()
{
    if (!scratchPath_.empty())
        DropScratchAttributes();
    if (!keepMode_)
        return;
    struct stat own { };
    if (sys_.Fstat(fd_.get(), &own) != 0)
        ThrowIoError(path_, io_messages::ReadingProperties());
    if ((own.st_uid != owner_ || own.st_gid != group_) && sys_.Fchown(fd_.get(), owner_, group_) != 0) {
        if (errno != EPERM)
            ThrowIoError(path_, io_messages::SettingOwner());
        sys_.Fchown(fd_.get(), static_cast<uid_t>(-1), group_);
    }
    // After the owner, which clears a file capability; before the mode, which then sets the
    // ACL's mask as the old file had it.
    KeepAttributes();
    // After the owner: changing it clears the set-user and set-group bits.
    if (sys_.Fchmod(fd_.get(), mode_) != 0)
        ThrowIoError(path_, io_messages::SettingMode());
}

// The names of the extended attributes of the file at `path`; none where the file system
// keeps none.
std::vector<std::string> OutputFile::AttributeNames(const std::string& path) const
{
    for (;;) {
        const ssize_t size = sys_.ListAttributes(path.c_str(), nullptr, 0);
        if (size == 0)
            return {};
        if (size < 0)
            break;
        std::vector<char> list(static_cast<std::size_t>(size));
        const ssize_t got = sys_.ListAttributes(path.c_str(), list.data(), list.size());
        if (got >= 0) {
            // Each name ends in a NUL.
            std::vector<std::string> names;
            for (std::size_t at = 0; at < static_cast<std::size_t>(got); at += names.back().size() + 1)
                names.emplace_back(list.data() + at);
            std::erase(names, std::string());
            return names;
        }
        if (errno != ERANGE)  // ERANGE: one was added meanwhile, ask again
            break;
    }
    if (errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOENT)
        return {};
    ThrowIoError(path, io_messages::ReadingAttributes());
}

// Every extended attribute of the file being replaced but the temporaries' mark. One the
// program may not set (another namespace than user's and the ACLs, not root) is left out;
// any other failure fails the write, since an ACL left behind would change who may read.
void OutputFile::KeepAttributes()
{
    struct stat old { };
    if (sys_.Lstat(path_.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return;
    for (const std::string& name : AttributeNames(path_)) {
        if (name == kTemporaryMark)
            continue;
        std::vector<char> value;
        ssize_t size = 0;
        do {
            size = sys_.GetAttribute(path_.c_str(), name.c_str(), nullptr, 0);
            if (size < 0)
                break;
            value.resize(static_cast<std::size_t>(size));
            size = sys_.GetAttribute(path_.c_str(), name.c_str(), value.data(), value.size());
        } while (size < 0 && errno == ERANGE);
        if (size < 0) {
            if (errno == ENODATA)
                continue;  // removed meanwhile
            ThrowIoError(path_, io_messages::ReadingAttribute(name));
        }
        if (sys_.SetAttribute(fd_.get(), name.c_str(), value.data(), static_cast<std::size_t>(size)) == 0
            || RefusedOutsideOurNamespaces(name))
            continue;
        ThrowIoError(path_, io_messages::CarryingAttribute(name));
    }
}

// A scratch file was an older copy: an attribute that the target no longer carries (an ACL
// taken off since) goes, as it would with a new file. One the program may not remove (not
// root, another namespace than user's and the ACLs) stays; any other failure fails the write.
void OutputFile::DropScratchAttributes()
{
    const std::vector<std::string> own = AttributeNames(scratchPath_);
    if (own.empty())
        return;
    struct stat target { };
    const std::vector<std::string> kept = sys_.Lstat(path_.c_str(), &target) == 0 && S_ISREG(target.st_mode)
        ? AttributeNames(path_)
        : std::vector<std::string>{};
    for (const std::string& name : own) {
        if (std::find(kept.begin(), kept.end(), name) != kept.end() || sys_.RemoveMark(fd_.get(), name.c_str()) == 0
            || errno == ENODATA || RefusedOutsideOurNamespaces(name))
            continue;
        ThrowIoError(path_, io_messages::CarryingAttribute(name));
    }
}

// The scratch file and a target of ours alone swap names in one step; the old target is
// the next scratch. Any other target (a link, a file of another user or with another name)
// is replaced by the scratch file, as a safe write replaces it, and so is every target where
// the file system cannot swap names.
void OutputFile::MoveScratchIntoPlace()
{
    struct stat st { };
    if (sys_.Lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1
        && st.st_uid == sys_.EffectiveUser()) {
        if (sys_.RenameExchange(scratchPath_.c_str(), path_.c_str()) == 0)
            return;
        if (errno != EINVAL && errno != ENOSYS && errno != EXDEV && errno != EOPNOTSUPP && errno != ENOENT)
            ThrowIoError(path_, io_messages::Replacing());
    }
    if (sys_.Rename(scratchPath_.c_str(), path_.c_str()) != 0)
        ThrowIoError(path_, io_messages::Replacing());
}

void OutputFile::MoveIntoPlace()
{
    if (!scratchPath_.empty()) {
        MoveScratchIntoPlace();
        return;
    }
    if (existing_ == Existing::Replace) {
        if (sys_.Rename(tempPath_.c_str(), path_.c_str()) != 0)
            ThrowIoError(path_, io_messages::Replacing());
        return;
    }
    if (sys_.RenameNoReplace(tempPath_.c_str(), path_.c_str()) != 0) {
        if (errno == EEXIST)
            throw TargetExistsError(path_);
        if (errno != EINVAL && errno != ENOSYS)
            ThrowIoError(path_, io_messages::WritingFile());
        // A file system (or kernel) that cannot refuse to replace in the rename itself: a
        // second name made by link() is refused as well when something stands there.
        if (sys_.Link(tempPath_.c_str(), path_.c_str()) != 0) {
            if (errno == EEXIST)
                throw TargetExistsError(path_);
            ThrowIoError(path_, io_messages::WritingFile());
        }
        // The target is in place; the temporary name is only a second name of it now.
        sys_.Unlink(tempPath_.c_str());
    }
}

void OutputFile::Commit(const std::function<void()>& beforeRename)
{
    if (!fd_)
        throw IoError(EBADF, path_, io_messages::FinishingClosed());
    try {
        if (cutToLength_ && sys_.Ftruncate(fd_.get(), static_cast<off_t>(written_)) != 0)
            ThrowIoError(path_, io_messages::Truncating());
        cutToLength_ = false;
        if (hasTime_) {
            const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds_), nanoseconds_}};
            if (sys_.Futimens(fd_.get(), times) != 0)
                ThrowIoError(path_, io_messages::SettingTime());
        }
        if (!safe_) {
            if (fd_.Close() != 0)
                ThrowIoError(path_, io_messages::Closing());
            return;
        }
        KeepOwnerAndMode();
        if (options_.durable && sys_.Fsync(fd_.get()) != 0)
            ThrowIoError(path_, io_messages::Syncing());
        if (beforeRename)
            beforeRename();
        // Check again: the target may have become read-only while we wrote.
        RefuseReadOnlyTarget(path_, sys_);
        if (unnamed_)
            NameUnnamedFile();
        // Renamed while still open, locked and marked, so that no cleaning writer takes it for
        // stale, and a kill just before leaves a temporary the next write can tell as its own.
        MoveIntoPlace();
        tempPath_.clear();
    } catch (...) {
        Discard();
        throw;
    }
    // A finished file carries no mark; taken off at once, through the descriptor that still
    // holds the very file. Best effort: the file itself is complete and in place.
    UnmarkTemporary(fd_.get(), sys_);
    // From here on the new file is in place: every failure says so.
    const bool closed = fd_.Close() == 0;
    int err = errno;
    if ((options_.durable && !SyncFolder(dir_, sys_, err)) || !closed)
        throw IoError(err, dir_, io_messages::SyncingFolder(path_));
}

}  // namespace tovrin
