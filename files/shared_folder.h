#pragma once

#include <string>

struct stat;

namespace tovrin {

class SystemCalls;

// True when `folder` (links followed) is one every user may write into and only owners
// delete from, as /tmp: a file found there may have been left by anyone.
bool IsSharedFolder(const std::string& folder, const SystemCalls& sys);

// Throws IoError (EPERM) naming `path`: it lies in such a shared folder, `folder`.
[[noreturn]] void ThrowInSharedFolder(const std::string& path, const std::string& folder, const std::string& action);

// Throws IoError (EPERM) when `file`, the status of `path`, belongs to another user than
// the one the program runs as: what is written there would be that user's to read.
void RefuseForeignFile(const std::string& path, const struct stat& file, const std::string& action,
                       const SystemCalls& sys);

}  // namespace tovrin
