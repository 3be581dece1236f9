#pragma once

#include "files/system_calls.h"

#include <string>

#include <sys/stat.h>

namespace tovrin {

// True when two stat results describe one file: the same device and inode, whatever names
// lead to it.
bool SameFile(const struct stat& a, const struct stat& b);

// True when both paths exist and lead to one file, links followed (false when either cannot
// be read).
bool SameExistingFile(const std::string& a, const std::string& b, const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
