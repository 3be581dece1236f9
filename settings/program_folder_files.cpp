#include "settings/program_folder_files.h"

#include "files/name_lookup.h"

namespace tovrin {

using namespace program_files;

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

std::string CompanyTablePath(const std::string& programDir)
{
    const std::string folder = FindIgnoringCase(WithTrailingSlash(programDir), kCompanyTableFolder) + "/";
    return FindIgnoringCase(folder, kCompanyTableFile);
}

std::string ViewingCopyPath(const std::string& programDir) { return programDir + kViewingCopy; }

std::string DefaultCheckerPath(const std::string& programDir) { return programDir + kCheckerDefault; }

std::string ReportEditorPath(const std::string& programDir) { return FindIgnoringCase(programDir, kReportEditor); }

}  // namespace tovrin
