/*
 * Builds the paths of the program folder's files from its directory. Names that already exist on
 * disk are found through FindIgnoringCase, so their letter case on disk may differ from the
 * written constants. The viewing copy and the default checker are only appended to programDir.
 * CompanyTablePath resolves the table folder first and then the file inside it, so both levels may
 * differ in case.
 */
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

std::string TemporaryFolderPath(const std::string& programDir, const SystemCalls& sys)
{
    return FindIgnoringCase(programDir, kTemporaryFolder, sys);
}

std::string TemporaryFilePath(const std::string& programDir, const SystemCalls& sys)
{
    return TemporaryFolderPath(programDir, sys) + "/" + kTemporaryFile;
}

std::string CompanyTablePath(const std::string& programDir, const SystemCalls& sys)
{
    // The slash appended to the found folder is what lets the file lookup that follows search
    // inside it.
    const std::string folder = FindIgnoringCase(WithTrailingSlash(programDir), kCompanyTableFolder, sys) + "/";
    return FindIgnoringCase(folder, kCompanyTableFile, sys);
}

std::string ViewingCopyPath(const std::string& programDir) { return programDir + kViewingCopy; }

std::string DefaultCheckerPath(const std::string& programDir) { return programDir + kCheckerDefault; }

std::string ReportEditorPath(const std::string& programDir) { return FindIgnoringCase(programDir, kReportEditor); }

}  // namespace tovrin
