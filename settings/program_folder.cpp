/*
 * Finds the program folder, from the environment variable or else the running program's own
 * folder, and judges whether a folder nobody chose may serve. A folder holding the settings file
 * is always accepted. Otherwise the package's program folder and unwritable folders are refused.
 */
#include "settings/program_folder.h"

#include "settings/settings_messages.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace tovrin {

namespace {
// Where the Debian package keeps its programs.
constexpr char kPackagedProgramFolder[] = "/usr/lib/tovrin/";
}  // namespace

std::string ExecutableFolder()
{
    std::error_code error;
    // /proc/self/exe links to the running program file on Linux; if reading it fails, the current
    // folder is used instead.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return WithTrailingSlash(std::filesystem::current_path().string());
    return WithTrailingSlash(exe.parent_path().string());
}

std::string ProgramFolder()
{
    const char* chosen = std::getenv(kProgramFolderVariable);
    // A variable set to the empty text is treated as unset.
    if (chosen != nullptr && *chosen != '\0')
        return WithTrailingSlash(chosen);
    return ExecutableFolder();
}

std::optional<ProgramFolderRefusal> DefaultProgramFolderRefusal(const std::string& folder, const SystemCalls& sys)
{
    if (sys.Access(SettingsFilePath(folder).c_str(), F_OK) == 0)
        return std::nullopt;
    // The comparison is on the text with its trailing '/', so `folder` must end in '/' as
    // ProgramFolder's result does.
    if (folder == kPackagedProgramFolder)
        return ProgramFolderRefusal{settings_messages::PackagedFolder(folder)};
    // A folder without the settings file that cannot be written to is refused.
    if (sys.Access(folder.c_str(), W_OK) != 0)
        return ProgramFolderRefusal{settings_messages::NotAVeltaFolder(folder, program_files::kSettingsFile)};
    return std::nullopt;
}

}  // namespace tovrin
