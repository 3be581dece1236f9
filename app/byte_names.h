#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

// File names are bytes. Old DOS and Windows tools left names in code page 1251 or 866, which
// Qt cannot list nor give back (it decodes them to U+FFFD), so such names are read and kept as
// bytes here and only shown decoded.

bool IsUtf8(std::string_view bytes);

// A path as the user reads it: UTF-8 parts as they are; the other parts decoded from code
// page 1251 (or 866 when that gives more letters), with the code page named at the end.
QString ReadablePath(const std::string& path);

// One entry of a folder, its name as bytes.
struct FolderEntry {
    std::string name;
    bool folder = false;
};

// The folder's entries sorted by name, without "." and ".."; none when it cannot be read.
std::vector<FolderEntry> ReadFolderEntries(const std::string& folder);

// The folder a path lies in, ending in '/'; "/" for the root.
std::string ParentFolder(const std::string& path);

}  // namespace tovrin
