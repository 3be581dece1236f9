/*
 * Reads a path's stat() into a FileIdentity, so two readings of one name can be compared.
 */
#include "files/file_identity.h"

#include <sys/stat.h>

namespace tovrin {

std::optional<FileIdentity> IdentityOf(const std::string& path, const SystemCalls& sys)
{
    struct stat st { };
    if (sys.Stat(path.c_str(), &st) != 0)
        return std::nullopt;
    // Change time rather than modification time: a program can set mtime back with utimes, but not
    // ctime.
    return FileIdentity{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                        static_cast<long long>(st.st_size), static_cast<long long>(st.st_ctim.tv_sec),
                        static_cast<long>(st.st_ctim.tv_nsec)};
}

}  // namespace tovrin
