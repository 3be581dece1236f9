#include "files/file_copy.h"

#include "files/folder_creation.h"
#include "files/io_error.h"
#include "files/output_file.h"
#include "files/regular_file.h"
#include "files/system_calls.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace tovrin {

void CopyFileKeepingTime(const std::string& source, const std::string& target, Existing existing)
{
    CopyFileKeepingTime(source, target, RealSystemCalls(), existing);
}

void CopyFileKeepingTime(const std::string& source, const std::string& target, const SystemCalls& sys,
                         Existing existing)
{
    const FileDescriptor input = OpenRegularFile(source, O_RDONLY, 0, sys, io_messages::OpeningForReading());
    struct stat sourceStat { };
    if (sys.Fstat(input.get(), &sourceStat) != 0)
        ThrowIoError(source, io_messages::ReadingProperties());

    // A folder of the target's name is refused like every other target that is not a file:
    // copying into it would replace a file there that nobody chose.
    struct stat targetStat { };
    if (sys.Stat(target.c_str(), &targetStat) == 0 && S_ISDIR(targetStat.st_mode))
        throw IoError(EISDIR, target, io_messages::WritingIntoFolder());
    CreateFolders(std::filesystem::path(target).parent_path().string(), io_messages::CreatingFolder(), sys);

    OutputFile output(target, true, sys, existing);
    output.AppendFrom(input.get(), 0, source);
    output.SetModificationTime(sourceStat.st_mtim.tv_sec, sourceStat.st_mtim.tv_nsec);
    output.Commit();
}

}  // namespace tovrin
