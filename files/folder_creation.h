#pragma once

#include "files/system_calls.h"

#include <string>

namespace tovrin {

// Creates `folder` and the folders above it that are missing (as `mkdir -p`); a folder that
// stands is left as it is. Throws IoError naming the folder that could not be made, with
// `action` as what was being done; ENOTDIR when a file stands at a folder's name.
void CreateFolders(const std::string& folder, const std::string& action, const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
