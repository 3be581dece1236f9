#pragma once

#include "files/system_calls.h"

#include <string>

namespace tovrin {

// The program's fixed names come from a file system that ignored letter case. Returns
// folder + name when that exists; otherwise the first entry of the folder whose name
// equals `name` without regard to letter case (Latin and Cyrillic); otherwise
// folder + name unchanged. `folder` ends in '/'. The folder is listed through `sys`.
std::string FindIgnoringCase(const std::string& folder, const std::string& name,
                             const SystemCalls& sys = RealSystemCalls());

// The same for every component of a relative path such as "TABL/FIRMA.DBF".
std::string FindPathIgnoringCase(const std::string& folder, const std::string& relativePath,
                                 const SystemCalls& sys = RealSystemCalls());

// The same for every component of an absolute or relative path.
std::string ResolvePathIgnoringCase(const std::string& path, const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
