#pragma once

namespace tovrin {

class SystemCalls;

// An open file descriptor that closes itself; moved, never copied. Closing goes through
// the system-call seam that opened it.
class FileDescriptor {
public:
    FileDescriptor() = default;
    FileDescriptor(int fd, const SystemCalls& sys) : fd_(fd), sys_(&sys) { }
    ~FileDescriptor() { Reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_), sys_(other.sys_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

    void Reset() noexcept;  // closes, a failure unreported
    int Close();            // closes; what close() returns, errno as it leaves it

private:
    int fd_ = -1;
    const SystemCalls* sys_ = nullptr;
};

}  // namespace tovrin
