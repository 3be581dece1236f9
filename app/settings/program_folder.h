#pragma once

#include <string>

namespace tovrin {

// The folder of the running program file, from /proc/self/exe (never the working
// folder), ending in '/'.
std::string ProgramFolder();

// `folder` with a '/' appended when it lacks one (the empty text stays empty).
std::string WithTrailingSlash(const std::string& folder);

}  // namespace tovrin
