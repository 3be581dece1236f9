#pragma once

#include "files/system_calls.h"
#include "settings/program_folder_files.h"

#include <optional>
#include <string>

namespace tovrin {

// The environment variable through which a launcher in a Велта folder names that folder as
// the program folder of the packaged programs.
inline constexpr char kProgramFolderVariable[] = "TOVRIN_PROGRAM_DIR";

// The folder of the running program file, from /proc/self/exe (never the working folder),
// ending in '/'. Programs started from there (tovrin-inventory-pdf) are found in it.
std::string ExecutableFolder();

// The program folder: TOVRIN_PROGRAM_DIR when set and not empty, else ExecutableFolder().
// Ends in '/'.
std::string ProgramFolder();

// Why a folder cannot serve as the program folder, in words for the user (UTF-8).
struct ProgramFolderRefusal {
    std::string Reason;
};

// The refusal of `folder` as a program folder that nobody chose, or nothing when it serves:
// it holds no VELTA.INI and is either not writable or the package's folder of private
// programs (which root could write, leaving TMP/ behind there).
std::optional<ProgramFolderRefusal> DefaultProgramFolderRefusal(const std::string& folder,
                                                                const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
