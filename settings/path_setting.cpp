/*
 * Reads path settings from the program folder's settings file and turns each value into a path for
 * this platform. A missing key gives the caller's default, and any value read gets a fixed
 * encoding and fixed separators.
 */
#include "settings/path_setting.h"

#include "record_text/text_encoding.h"
#include "record_text/utf8.h"
#include "settings/program_folder_files.h"
#include "settings/read_setting.h"

#include <algorithm>

namespace tovrin {

namespace {

// No INI value can hold a line feed, so this default cannot be confused with a value read.
const std::string kAbsent = "\n";

// Valid UTF-8 is kept as it is; any other byte string is decoded as code page 1251.
std::string ToUtf8(const std::string& bytes) { return IsUtf8(bytes) ? bytes : Cp1251ToUtf8(bytes); }

}  // namespace

std::string ReadPathSetting(const std::string& programDir, const std::string& key, const std::string& defaultPath)
{
    std::string value = ReadSetting(SettingsFilePath(programDir), program_files::kSettingsSection, key, kAbsent);
    // Only a missing key or file gives the default; a key with an empty value returns the empty
    // text.
    if (value == kAbsent)
        return defaultPath;
    value = ToUtf8(value);
    // For example, "C:\GNI\IN" becomes "C:/GNI/IN".
    std::replace(value.begin(), value.end(), '\\', '/');
    return value;
}

std::string SourceFolderSetting(const std::string& programDir)
{
    return ReadPathSetting(programDir, program_files::kSourceFolderKey, program_files::kSourceFolderDefault);
}

std::string CheckerPathSetting(const std::string& programDir)
{
    return ReadPathSetting(programDir, program_files::kCheckerKey, DefaultCheckerPath(programDir));
}

}  // namespace tovrin
