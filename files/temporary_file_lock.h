#pragma once

#include <string>

namespace tovrin {

// One conversion at a time on a program folder: an exclusive lock (flock) on its temporary
// file, which two conversions would otherwise rewrite under each other. The file
// is created when missing but never changed here, and a symbolic link in its place is
// refused rather than followed.
class TemporaryFileLock {
public:
    explicit TemporaryFileLock(std::string path);  // opens the file; throws IoError
    ~TemporaryFileLock();
    TemporaryFileLock(const TemporaryFileLock&) = delete;
    TemporaryFileLock& operator=(const TemporaryFileLock&) = delete;

    bool TryLock();  // false while another conversion holds the file
    void Lock();     // waits for it
    void Release();  // also done by the destructor

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace tovrin
