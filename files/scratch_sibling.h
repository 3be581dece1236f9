#pragma once

#include "files/file_descriptor.h"

#include <string>

namespace tovrin {

class SystemCalls;

// The scratch file of a throwaway copy (the viewing copy): one hidden name beside the copy,
// ".NAME.tovrin-scratch", that the next copy is written into in place before the two swap
// names, so that the old copy becomes the next scratch.
std::string ScratchNameFor(const std::string& folder, const std::string& name);

// Opens the scratch file at `path` for writing over in place, creating it when missing, and
// returns it locked (flock) once it is known to be a regular file of the effective user with
// no other name, and open nowhere else (a viewer may still hold an older copy, which must not
// change under it). Otherwise an empty descriptor: whatever stands at `path` (a link, a
// FIFO, a folder, a file of another user or with another name) is neither written through
// nor removed, and the caller writes its copy another way.
FileDescriptor OpenScratchSibling(const std::string& path, const SystemCalls& sys);

}  // namespace tovrin
