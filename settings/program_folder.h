#pragma once

#include "files/program_folder_files.h"

#include <string>

namespace tovrin {

// The folder of the running program file, from /proc/self/exe (never the working
// folder), ending in '/'.
std::string ProgramFolder();

}  // namespace tovrin
