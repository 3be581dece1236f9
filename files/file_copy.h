#pragma once

#include "files/output_file.h"

#include <string>

namespace tovrin {

class SystemCalls;

// Copies the bytes of the regular file `source` to `target`: missing folders of the target
// are created; an existing folder, or a read-only file, as target makes it fail; the copy gets the source's modification time and replaces the
// target only once complete; with Existing::Keep an existing target is kept (TargetExistsError).
// Throws IoError.
void CopyFileKeepingTime(const std::string& source, const std::string& target, Existing existing = Existing::Replace);
void CopyFileKeepingTime(const std::string& source, const std::string& target, const SystemCalls& sys,
                         Existing existing = Existing::Replace);

}  // namespace tovrin
