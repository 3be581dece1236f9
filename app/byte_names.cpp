/*
 * Lists a folder's entries and finds a path's parent using raw bytes, so names that are not UTF-8
 * pass through unchanged.
 */
#include "app/byte_names.h"

#include <algorithm>
#include <filesystem>

namespace tovrin {

std::vector<FolderEntry> ReadFolderEntries(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    // An error at opening or while stepping ends the loop and keeps the entries read so far.
    std::error_code error;
    // std::filesystem keeps names as the bytes the system gave.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // A failed kind check reports false, so the entry is listed as a file instead of stopping
        // the listing.
        std::error_code kindError;
        entries.push_back({it->path().filename().string(), it->is_directory(kindError)});
    }
    // Sorted by byte value, not by locale.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::string ParentFolder(const std::string& path)
{
    std::string trimmed = path;
    // Trailing slashes are dropped first: `/a/b/` becomes `/a/b`, whose last slash gives `/a/`,
    // while `/` stays `/`.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const std::size_t slash = trimmed.rfind('/');
    // A relative name with no slash at all falls back to the root.
    if (slash == std::string::npos)
        return "/";
    return trimmed.substr(0, slash + 1);
}

}  // namespace tovrin
