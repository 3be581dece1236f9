/*
 * Move assignment and closing for FileDescriptor; every close goes through the SystemCalls object
 * saved when the descriptor was taken.
 */
#include "files/file_descriptor.h"

#include "files/system_calls.h"

namespace tovrin {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) {
        Reset();
        fd_ = other.fd_;
        sys_ = other.sys_;
        other.fd_ = -1;
    }
    return *this;
}

void FileDescriptor::Reset() noexcept
{
    if (fd_ >= 0)
        Close();
}

int FileDescriptor::Close()
{
    const int fd = fd_;
    // Cleared before the close, so a failed close is never retried and any later Close or Reset
    // returns 0.
    fd_ = -1;
    return fd < 0 ? 0 : sys_->Close(fd);
}

}  // namespace tovrin
