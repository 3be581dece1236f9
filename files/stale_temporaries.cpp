#include "files/stale_temporaries.h"

#include "files/system_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <vector>

namespace tovrin {

namespace {
constexpr const char* kMark = ".tovrin-";
}

std::string TemporaryNameFor(const std::string& folder, const std::string& name, unsigned number)
{
    return folder + "/." + name + kMark + std::to_string(number);
}

bool IsTemporaryName(const std::string& name)
{
    if (name.size() < 3 || name[0] != '.')
        return false;
    const auto mark = name.rfind(kMark);
    if (mark == std::string::npos || mark < 2)
        return false;
    const std::string digits = name.substr(mark + std::char_traits<char>::length(kMark));
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
}

void RemoveStaleTemporaries(const std::string& folder, const SystemCalls& sys)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (IsTemporaryName(entry->d_name))
                names.emplace_back(entry->d_name);
        }
        ::closedir(dir);
    }
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        const int fd = sys.Open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
        if (fd < 0)
            continue;
        struct stat held { };
        struct stat named { };
        // Locked: its writer still runs. Otherwise remove it, unless the name has meanwhile
        // gone to another file.
        if (sys.Flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)
            && ::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            sys.Unlink(path.c_str());
        sys.Close(fd);
    }
}

}  // namespace tovrin
