#include "files/file_copy.h"

#include "files/io_error.h"
#include "files/output_file.h"
#include "files/system_calls.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin {

namespace {

class InputFd {
public:
    explicit InputFd(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (fd_ < 0)
            ThrowIoError(path, "открытие файла для чтения");
    }
    ~InputFd() { ::close(fd_); }
    InputFd(const InputFd&) = delete;
    InputFd& operator=(const InputFd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

void CreateFolders(const std::string& folder)
{
    if (folder.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw IoError(error.value(), folder, "создание папки");
}

}  // namespace

void CopyFileKeepingTime(const std::string& source, const std::string& target)
{
    CopyFileKeepingTime(source, target, RealSystemCalls());
}

void CopyFileKeepingTime(const std::string& source, const std::string& target, const SystemCalls& sys)
{
    InputFd input(source);
    struct stat sourceStat { };
    if (::fstat(input.get(), &sourceStat) != 0)
        ThrowIoError(source, "чтение свойств файла");

    std::string destination = target;
    struct stat targetStat { };
    if (::stat(target.c_str(), &targetStat) == 0 && S_ISDIR(targetStat.st_mode)) {
        const std::string name = std::filesystem::path(source).filename().string();
        destination = (std::filesystem::path(target) / name).string();
    } else {
        CreateFolders(std::filesystem::path(target).parent_path().string());
    }

    OutputFile output(destination, true, sys);
    output.AppendFrom(input.get(), 0, source);
    output.SetModificationTime(sourceStat.st_mtim.tv_sec, sourceStat.st_mtim.tv_nsec);
    output.Commit();
}

}  // namespace tovrin
