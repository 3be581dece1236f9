#include "files/stale_temporaries.h"

#include "files/file_descriptor.h"
#include "files/same_file.h"
#include "files/system_calls.h"

#include <QCryptographicHash>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>

namespace tovrin {

namespace {

// Only a file that holds our mark is provably ours. Where the file system keeps no marks
// (or the mark cannot be read) a file of our exact name may be the user's own.
bool CarriesMark(int fd, const SystemCalls& sys) { return sys.GetMark(fd, kTemporaryMark) >= 0; }

}  // namespace

std::string HiddenNameFor(const std::string& folder, const std::string& name, std::string_view suffix)
{
    // Built in one string: every safe write tries these names by the dozen.
    constexpr std::string_view kInfix = ".tovrin-";
    if (1 + name.size() + kInfix.size() + suffix.size() <= NAME_MAX) {
        std::string path;
        path.reserve(folder.size() + 2 + name.size() + kInfix.size() + suffix.size());
        path.append(folder).append("/.").append(name).append(kInfix).append(suffix);
        return path;
    }
    // A name near the limit: a short one that still belongs to this target alone.
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(name), QCryptographicHash::Sha256).toHex().left(16);
    return folder + "/.tovrin-" + hash.toStdString() + "-" + std::string(suffix);
}

std::string TemporaryNameFor(const std::string& folder, const std::string& name, unsigned number)
{
    std::array<char, 16> digits{};
    const auto count = static_cast<std::size_t>(std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr
                                                - digits.data());
    return HiddenNameFor(folder, name, std::string_view(digits.data(), count));
}

void MarkAsTemporary(int fd, const SystemCalls& sys) { sys.SetMark(fd, kTemporaryMark); }

bool UnmarkTemporary(int fd, const SystemCalls& sys)
{
    return sys.RemoveMark(fd, kTemporaryMark) == 0 || errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP;
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& name, const SystemCalls& sys)
{
    for (unsigned number = 0; number < kTemporaryNames; ++number) {
        const std::string path = TemporaryNameFor(folder, name, number);
        const FileDescriptor fd(sys.Open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0), sys);
        if (!fd)
            continue;
        struct stat held { };
        struct stat named { };
        // Locked: its writer still runs. Otherwise remove it, unless the name has meanwhile
        // gone to another file.
        if (sys.Fstat(fd.get(), &held) == 0 && S_ISREG(held.st_mode) && held.st_nlink == 1
            && sys.Flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && CarriesMark(fd.get(), sys)
            && sys.Lstat(path.c_str(), &named) == 0 && SameFile(named, held))
            sys.Unlink(path.c_str());
    }
}

}  // namespace tovrin
