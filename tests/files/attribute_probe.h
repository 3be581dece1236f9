#pragma once

#include "tests/support/temp_folder.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>

namespace tovrin::test {

// False, with the reason, where the folder's file system does not keep this attribute.
inline bool Keeps(const TempFolder& folder, const char* name, const std::string& value, std::string& why)
{
    const std::string probe = folder.Write(".probe", "");
    const bool kept = ::lsetxattr(probe.c_str(), name, value.data(), value.size(), 0) == 0;
    if (!kept)
        why = std::string("the test folder's file system does not keep ") + name + ": " + std::strerror(errno);
    ::unlink(probe.c_str());
    return kept;
}

// Empty where the temporary folder's file system keeps the mark that tells our leftovers from
// the user's files (a user extended attribute); otherwise why a test that needs it is skipped.
inline std::string WhyLeftoversCannotBeMarked()
{
    const TempFolder folder;
    std::string why;
    if (Keeps(folder, "user.probe", "", why))
        return "";
    return why + "; without the mark no leftover is provably ours and every one stays";
}

}  // namespace tovrin::test
