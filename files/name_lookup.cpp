/*
 * Resolves a path whose components may differ in letter case from the names on disk, one component
 * at a time from left to right. A folder is listed only when the exact name is missing, and the
 * listing is sorted so the match does not depend on its order. Where nothing matches, the name is
 * kept as given and later components are looked up below it.
 */
#include "files/name_lookup.h"

#include "files/system_calls.h"

#include <QString>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

namespace tovrin {

namespace {
bool Exists(const std::string& path, const SystemCalls& sys)
{
    struct stat st { };
    return sys.Lstat(path.c_str(), &st) == 0;
}
}  // namespace

std::string FindIgnoringCase(const std::string& folder, const std::string& name, const SystemCalls& sys)
{
    std::string exact = folder + name;
    // An empty name, as in "a//b" or after a trailing slash, keeps the folder unchanged.
    if (name.empty() || Exists(exact, sys))
        return exact;
    std::vector<std::string> entries;
    if (sys.ListNames(folder.empty() ? "." : folder.c_str(), entries) != 0)
        return exact;
    std::sort(entries.begin(), entries.end());  // the first in name order, whatever the listing's order
    const QString wanted = QString::fromStdString(name);
    for (const std::string& entry : entries) {
        if (QString::fromStdString(entry).compare(wanted, Qt::CaseInsensitive) == 0)
            return folder + entry;
    }
    return exact;
}

std::string FindPathIgnoringCase(const std::string& folder, const std::string& relativePath, const SystemCalls& sys)
{
    std::string result = folder;
    std::size_t start = 0;
    // Example: folder "" and "TABL/FIRMA.DBF": "TABL" resolves to, say, "tabl", giving "tabl/";
    // the last part has no slash after it, so FindIgnoringCase("tabl/", "FIRMA.DBF") is returned.
    while (start <= relativePath.size()) {
        const auto slash = relativePath.find('/', start);
        const std::string part =
            relativePath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (slash == std::string::npos)
            return FindIgnoringCase(result, part, sys);
        result = FindIgnoringCase(result, part, sys) + "/";
        start = slash + 1;
    }
    return result;
}

std::string ResolvePathIgnoringCase(const std::string& path, const SystemCalls& sys)
{
    if (path.empty() || Exists(path, sys))
        return path;
    // The leading slash becomes the folder, so the first component is looked up in the root.
    if (path.front() == '/')
        return FindPathIgnoringCase("/", path.substr(1), sys);
    return FindPathIgnoringCase("", path, sys);
}

}  // namespace tovrin
