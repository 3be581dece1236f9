#pragma once

#include <string>

namespace tovrin {

// A path kept in the settings section of the program folder's VELTA.INI (the file name found without
// regard to letter case), made a path of this platform: a value that is not valid UTF-8 is
// read as code page 1251, and backslashes become '/'. A missing file or key gives
// `defaultPath` unchanged; a key with an empty value gives the empty text.
std::string ReadPathSetting(const std::string& programDir, const std::string& key, const std::string& defaultPath);

// The folder where the file choosers start (sPathGNI, "/" by default).
std::string SourceFolderSetting(const std::string& programDir);
// The insurance-number checker (sPathCheckPSN, CHECKPSN/checkpsn.exe in the program folder
// by default).
std::string CheckerPathSetting(const std::string& programDir);

}  // namespace tovrin
