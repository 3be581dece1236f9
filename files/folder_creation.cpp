/*
 * Creates missing folders from the top down, recursing to each parent before its own mkdir.
 */
#include "files/folder_creation.h"

#include "files/io_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace tovrin {

void CreateFolders(const std::string& folder, const std::string& action, const SystemCalls& sys)
{
    if (folder.empty())
        return;
    struct stat st { };
    if (sys.Stat(folder.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            throw IoError(ENOTDIR, folder, action);
        return;
    }
    // The parent ends at the last non-slash byte before the final slash: "a/b//c" gives "a/b",
    // "/x" gives none. With no slash at all, the search would cover the whole name, hence the
    // find('/') check.
    const auto slash = folder.find_last_not_of('/', folder.find_last_of('/'));
    if (folder.find('/') != std::string::npos && slash != std::string::npos)
        CreateFolders(folder.substr(0, slash + 1), action, sys);
    // Another process may make it meanwhile: that is as good.
    if (sys.Mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
        ThrowIoError(folder, action);
}

}  // namespace tovrin
