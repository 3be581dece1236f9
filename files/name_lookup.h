#pragma once

#include <string>

namespace tovrin {

// The program's fixed names come from a file system that ignored letter case. Returns
// folder + name when that exists; otherwise the first entry of the folder whose name
// equals `name` without regard to letter case (Latin and Cyrillic); otherwise
// folder + name unchanged. `folder` ends in '/'.
std::string FindIgnoringCase(const std::string& folder, const std::string& name);

// The same for every component of a relative path such as "TABL/FIRMA.DBF".
std::string FindPathIgnoringCase(const std::string& folder, const std::string& relativePath);

// The same for every component of an absolute or relative path.
std::string ResolvePathIgnoringCase(const std::string& path);

}  // namespace tovrin
