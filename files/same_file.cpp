/*
 * Tells whether two stat results, or two paths, lead to one file by comparing device and inode.
 */
#include "files/same_file.h"

namespace tovrin {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool SameExistingFile(const std::string& a, const std::string& b, const SystemCalls& sys)
{
    struct stat first { };
    struct stat second { };
    // Stat follows links, so a link and its target compare equal.
    return sys.Stat(a.c_str(), &first) == 0 && sys.Stat(b.c_str(), &second) == 0 && SameFile(first, second);
}

}  // namespace tovrin
