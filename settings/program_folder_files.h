#pragma once

#include "files/system_calls.h"

#include <string>

namespace tovrin {

// The files of the program folder, in one place. The fixed names come from a file system
// that ignored letter case, so each existing name is found without regard to it; names the
// program creates itself (TMP, tmp.txt, convert.txt) are created as written here.
// Every `programDir` ends in '/'.
namespace program_files {
inline constexpr char kSettingsFile[] = "VELTA.INI";
// The section of kSettingsFile that holds the paths, and its keys with their defaults.
inline constexpr char kSettingsSection[] = "Main";
inline constexpr char kSourceFolderKey[] = "sPathGNI";  // where the choosers start
inline constexpr char kSourceFolderDefault[] = "/";
inline constexpr char kCheckerKey[] = "sPathCheckPSN";              // the insurance-number checker
inline constexpr char kCheckerDefault[] = "CHECKPSN/checkpsn.exe";  // in the program folder
inline constexpr char kTemporaryFolder[] = "TMP";
inline constexpr char kTemporaryFile[] = "tmp.txt";
inline constexpr char kCompanyTableFolder[] = "TABL";
inline constexpr char kCompanyTableFile[] = "FIRMA.DBF";
inline constexpr char kViewingCopy[] = "convert.txt";
inline constexpr char kReportEditor[] = "Kravel.exe";
inline constexpr char kReportEditorArgument[] = "redak.frp";
}  // namespace program_files

// `folder` with a '/' appended when it lacks one (the empty text stays empty).
std::string WithTrailingSlash(std::string folder);

std::string SettingsFilePath(const std::string& programDir);
// TMP as it exists, or as it will be created.
std::string TemporaryFolderPath(const std::string& programDir, const SystemCalls& sys = RealSystemCalls());
std::string TemporaryFilePath(const std::string& programDir, const SystemCalls& sys = RealSystemCalls());
std::string CompanyTablePath(const std::string& programDir, const SystemCalls& sys = RealSystemCalls());
std::string ViewingCopyPath(const std::string& programDir);
std::string ReportEditorPath(const std::string& programDir);
// The checker where kSettingsFile names none.
std::string DefaultCheckerPath(const std::string& programDir);

}  // namespace tovrin
