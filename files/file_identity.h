#pragma once

#include "files/system_calls.h"

#include <optional>
#include <string>

namespace tovrin {

// What tells one version of a file from another: the file itself (device, inode), its size and
// the time of its last change. A file replaced under its name, or written to, differs.
struct FileIdentity {
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    long long Size = 0;
    long long ChangeSeconds = 0;
    long ChangeNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at `path`, links followed; nothing when it cannot be read.
std::optional<FileIdentity> IdentityOf(const std::string& path, const SystemCalls& sys);

}  // namespace tovrin
