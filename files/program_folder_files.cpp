/*
 * Builds the paths of the program's own files and folders from the program folder. Most names go
 * through FindIgnoringCase. The viewing copy and the default checker are joined straight onto
 * programDir, with no separator added.
 */
#include "files/program_folder_files.h"

#include "files/name_lookup.h"

namespace tovrin {

using namespace program_files;

// Adds '/' only when it is missing, so "prog" gives "prog/" and "prog/" stays as it is. An empty
// folder stays empty rather than turning into "/".
std::string WithTrailingSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string SettingsFilePath(const std::string& programDir) { return FindIgnoringCase(programDir, kSettingsFile); }

std::string TemporaryFolderPath(const std::string& programDir)
{
    return FindIgnoringCase(programDir, kTemporaryFolder);
}

std::string TemporaryFilePath(const std::string& programDir)
{
    return TemporaryFolderPath(programDir) + "/" + kTemporaryFile;
}

// The result always ends in '/', so CompanyTablePath can join the file name straight onto it.
std::string CompanyTableFolder(const std::string& programDir)
{
    return FindIgnoringCase(WithTrailingSlash(programDir), kCompanyTableFolder) + "/";
}

std::string CompanyTablePath(const std::string& programDir)
{
    return FindIgnoringCase(CompanyTableFolder(programDir), kCompanyTableFile);
}

std::string ViewingCopyPath(const std::string& programDir) { return programDir + kViewingCopy; }

std::string DefaultCheckerPath(const std::string& programDir) { return programDir + kCheckerDefault; }

std::string ReportEditorPath(const std::string& programDir) { return FindIgnoringCase(programDir, kReportEditor); }

}  // namespace tovrin
