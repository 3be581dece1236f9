#pragma once

#include "files/file_descriptor.h"

#include <string>

namespace tovrin {

class SystemCalls;

// One conversion at a time on a program folder: an exclusive lock (flock) on its temporary
// file, which two conversions would otherwise rewrite under each other. The file
// is created when missing but never changed here; a symbolic link in its place is refused
// rather than followed, and a FIFO, a device or a folder is refused without waiting on it.
// A file with another hard link is given up for a new one of its own, so that nothing
// written to it shows under the other name. A file of another user, and any file in a
// shared folder (sticky and writable by all, as /tmp), is refused: the data written there
// next would be open to others.
class TemporaryFileLock {
public:
    explicit TemporaryFileLock(std::string path);  // opens the file; throws IoError
    TemporaryFileLock(std::string path, const SystemCalls& sys);
    ~TemporaryFileLock();
    TemporaryFileLock(const TemporaryFileLock&) = delete;
    TemporaryFileLock& operator=(const TemporaryFileLock&) = delete;

    bool TryLock();  // false while another conversion holds the file
    void Lock();     // waits for it
    void Release();  // also done by the destructor

private:
    void Open();
    bool Lock(int operation);  // false when the lock is held elsewhere (LOCK_NB)
    bool HoldsTheNamedFile();  // the lock taken is on the one file of that name

    std::string path_;
    const SystemCalls& sys_;
    FileDescriptor fd_;
};

}  // namespace tovrin
