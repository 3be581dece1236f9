#pragma once

#include "widgets/readable_path.h"

#include <string>
#include <vector>

namespace tovrin {

// Folder listings that keep names as bytes (see widgets/readable_path for showing them).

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
