#include "files/scratch_sibling.h"

#include "files/same_file.h"
#include "files/stale_temporaries.h"
#include "files/system_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace tovrin {

std::string ScratchNameFor(const std::string& folder, const std::string& name)
{
    return HiddenNameFor(folder, name, "scratch");
}

FileDescriptor OpenScratchSibling(const std::string& path, const SystemCalls& sys)
{
    // A device is not even opened (opening one may act); anything else but a regular file
    // fails the open (a link, a folder, a FIFO without a reader) or the check after it.
    struct stat named { };
    if (sys.Lstat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
        return {};
    FileDescriptor fd(sys.Open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666), sys);
    struct stat held { };
    if (!fd || sys.Fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) || held.st_nlink != 1
        || held.st_uid != sys.EffectiveUser())
        return {};
    // Another writer of the same copy holds it; once locked, the name must still be this
    // file, which a writer that finished meanwhile may have swapped away.
    if (sys.Flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || sys.Lstat(path.c_str(), &named) != 0 || !SameFile(named, held)
        || sys.CheckNoOtherOpen(fd.get()) != 0 || sys.ClearNonBlocking(fd.get()) != 0)
        return {};
    return fd;
}

}  // namespace tovrin
