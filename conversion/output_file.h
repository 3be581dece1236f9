#pragma once

#include <string>
#include <string_view>

namespace tovrin {

// A file being written. In safe mode the bytes go to an unnamed (or hidden temporary) file
// in the target's own folder, which replaces the target by rename only once it is complete
// and synced: a failure or a kill at any moment leaves the old target as it was and no
// stray file behind. An existing target without any write permission bit is refused, as
// are folders.
class OutputFile {
public:
    OutputFile(std::string path, bool safe);  // throws IoError
    ~OutputFile();                            // discards an uncommitted safe file
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(const char* data, std::size_t size);  // whole buffer or IoError

    // Appends the bytes of the open file `fd` from `offset` to its end, in the kernel
    // where it can. `sourcePath` names that file in errors.
    void AppendFrom(int fd, unsigned long long offset, const std::string& sourcePath);
    void Commit();                                   // sync, close, and (safe) rename into place

    // Sets the modification time the file will carry (applied before the rename).
    void SetModificationTime(long long seconds, long nanoseconds);

    const std::string& path() const { return path_; }

private:
    void OpenSafe();
    void Discard() noexcept;

    std::string path_;
    std::string dir_;
    std::string tempPath_;  // named temporary, when the unnamed kind is unavailable
    bool safe_;
    bool unnamed_ = false;
    int fd_ = -1;
    unsigned mode_ = 0666;
    bool keepMode_ = false;
    bool hasTime_ = false;
    long long seconds_ = 0;
    long nanoseconds_ = 0;
};

// Throws IoError (EACCES) when `path` exists and has no write permission bit at all, and
// (EISDIR) when it is a folder. Root passes every access check, so the mode is tested here.
void RefuseReadOnlyTarget(const std::string& path);

}  // namespace tovrin
