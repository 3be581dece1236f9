#pragma once

#include "files/file_descriptor.h"
#include "files/system_calls.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

// What a safe write does with a file that already stands at its path.
enum class Existing {
    Replace,  // replaced (when not read-only)
    Keep,     // kept: the write fails with TargetExistsError, also when it appears meanwhile
};

// How the new file is made, beyond where it goes.
struct OutputOptions {
    // Synced to the disk, and its folder after the rename, before Commit() returns. A
    // throwaway copy that the next one replaces needs only to be whole when it is seen, which
    // the rename into place gives: it leaves the syncs out.
    bool durable = true;
    // The permission bits a new file is created with, before the umask (a launcher: 0755).
    // A file that replaces another takes the old one's mode instead.
    unsigned mode = 0666;
    // For a throwaway copy that is not durable, written again and again (the viewing copy):
    // the bytes are written over a hidden scratch file beside the target in place (see
    // OpenScratchSibling), which then swaps names with the target in one step, so that the
    // old target becomes the next scratch. Neither taking new pages and disk blocks nor
    // freeing the old ones, it is as whole when seen as a rename would make it. Where there is
    // no sound scratch file the write goes the safe way; where the file system cannot swap
    // names, the scratch file is renamed over the target.
    bool reuseScratch = false;
};

// A file being written. In safe mode the bytes go to an unnamed (or hidden, locked
// temporary) file in the target's own folder, which replaces the target by rename only once
// it is complete and synced: a failure or a kill at any moment leaves the old target as it
// was, a symbolic link or another hard link at the target is replaced rather than written
// through, and the replaced file's owner, group, extended attributes (ACLs among them) and
// mode carry over. The temporary's mark is taken off right after the rename. With Existing::Keep
// the rename never replaces anything, not even a file that appeared while this one was
// written. A hidden temporary file of the same target that a killed writer left behind is
// removed by the next safe write of it. An existing target without any write permission bit
// is refused, as is anything but a regular file or a symbolic link, and any existing target
// in a shared folder (sticky and writable by all, as /tmp). Otherwise (scratch files) the
// bytes are written over the old content of a regular file in place (a file with another
// hard link is given up for a new one first), and the file is cut to what was written when
// it is committed or dropped; a scratch file of another user, or one that already stood in a
// shared folder, is refused.
class OutputFile {
public:
    // Throws IoError. `sys` must outlive the object.
    OutputFile(std::string path, bool safe, const SystemCalls& sys, Existing existing = Existing::Replace,
               OutputOptions options = {});
    OutputFile(std::string path, bool safe);  // the real system
    ~OutputFile();                            // discards an uncommitted safe file
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(const char* data, std::size_t size);  // whole buffer or IoError

    // Appends the bytes of the open file `fd` from `offset` to its end, in the kernel
    // where it can. `sourcePath` names that file in errors.
    void AppendFrom(int fd, unsigned long long offset, const std::string& sourcePath);

    // Sync, close, and (safe) rename into place. Throws IoError; when the new file already
    // stands in place and only the sync of its folder failed, its text says so.
    // `beforeRename` runs once the new file is synced, just before it replaces the old one: a
    // last judgement that may throw, which discards the new file and keeps the old.
    void Commit(const std::function<void()>& beforeRename = {});

    // Sets the modification time the file will carry (applied before the rename).
    void SetModificationTime(long long seconds, long nanoseconds);

    const std::string& path() const { return path_; }

private:
    void OpenScratch();
    void OpenSafe();
    void CheckSafeTarget();
    bool OpenNamedTemporary(unsigned number);
    void NameUnnamedFile();
    void KeepOwnerAndMode();
    void KeepAttributes();
    std::vector<std::string> AttributeNames(const std::string& path) const;
    void MoveIntoPlace();
    bool OpenScratchSibling();
    void DropScratchAttributes();
    void MoveScratchIntoPlace();
    void StartWriteBack();
    void Discard() noexcept;

    const SystemCalls& sys_;
    std::string path_;
    std::string dir_;
    std::string tempPath_;     // the temporary file's name, once it has one
    std::string scratchPath_;  // the scratch file written over in place, when one is
    bool safe_;
    Existing existing_;
    OutputOptions options_;
    bool unnamed_ = false;
    bool cutToLength_ = false;  // a scratch file written over its old content
    FileDescriptor fd_;
    unsigned long long written_ = 0;   // bytes in the file so far
    unsigned long long handedOn_ = 0;  // of them, already handed to the disk
    unsigned mode_ = 0666;
    bool keepMode_ = false;  // mode, owner and group of the file replaced
    unsigned owner_ = 0;
    unsigned group_ = 0;
    bool hasTime_ = false;
    long long seconds_ = 0;
    long nanoseconds_ = 0;
};

// Throws IoError (EACCES) when `path` is a file without any write permission bit at all,
// (EISDIR) when it is a folder, and (EINVAL) when it is a FIFO, a device or a socket. A
// symbolic link itself is never written through and passes. Root passes every access
// check, so the mode is tested here.
void RefuseReadOnlyTarget(const std::string& path, const SystemCalls& sys);

// True when anything at all stands at `path`, a dangling symbolic link included.
bool EntryExists(const std::string& path, const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
