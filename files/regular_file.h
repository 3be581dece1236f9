#pragma once

#include "files/file_descriptor.h"
#include "files/io_messages.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace tovrin {

class SystemCalls;

// Throws IoError: `path` is not a regular file but of the kind `mode` says.
[[noreturn]] void ThrowNotRegularFile(const std::string& path, mode_t mode, const std::string& action);

// Opens `path` with `flags` and checks that it is a regular file before anything is read or
// written: a FIFO, a device, a socket or a folder is refused with its kind named. The open
// itself does not block (a FIFO without a writer would wait for ever); the descriptor is
// blocking again when returned. Throws IoError naming `action`. `seen`, when given, receives
// the file's status as read for that check (its size, without asking again).
FileDescriptor OpenRegularFile(const std::string& path, int flags, mode_t mode, const SystemCalls& sys,
                               const std::string& action, struct stat* seen = nullptr);

}  // namespace tovrin
