#pragma once

#include "files/io_error.h"

#include <string>

namespace tovrin {

// The new file already stands in place of the old one, but the sync of its folder failed,
// so a power cut might still bring the old name back. The file was written: a caller that
// reports this as a failure must not let the user believe the old file is still there.
class FolderSyncError : public IoError {
public:
    FolderSyncError(int code, const std::string& folder, std::string writtenPath)
        : IoError(code, folder,
                  "синхронизация папки после записи файла " + writtenPath
                      + " (файл уже записан на место прежнего; не подтверждено лишь сохранение папки на диске)"),
          writtenPath_(std::move(writtenPath))
    {
    }

    const std::string& writtenPath() const noexcept { return writtenPath_; }

private:
    std::string writtenPath_;
};

}  // namespace tovrin
