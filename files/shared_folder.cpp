/*
 * Recognises sticky folders that everyone may write into, and files of another user, and throws
 * EPERM IoErrors for them.
 */
#include "files/shared_folder.h"

#include "files/io_error.h"
#include "files/system_calls.h"

#include <cerrno>
#include <sys/stat.h>

namespace tovrin {

bool IsSharedFolder(const std::string& folder, const SystemCalls& sys)
{
    struct stat st { };
    // Both bits are needed: a sticky folder that others cannot write into does not count as
    // shared.
    return sys.Stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) != 0
        && (st.st_mode & S_IWOTH) != 0;
}

void ThrowInSharedFolder(const std::string& path, const std::string& folder, const std::string& action)
{
    throw IoError(EPERM, path, action, io_messages::InSharedFolder(folder));
}

void RefuseForeignFile(const std::string& path, const struct stat& file, const std::string& action,
                       const SystemCalls& sys)
{
    // The file's owner is compared with the effective user, not the real one.
    if (file.st_uid == sys.EffectiveUser())
        return;
    throw IoError(EPERM, path, action, io_messages::ForeignFile(file.st_uid));
}

}  // namespace tovrin
