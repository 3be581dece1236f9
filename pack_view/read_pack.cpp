#include "pack_view/read_pack.h"

#include "record_check/check_record_file.h"

#include <utility>

namespace tovrin::pack_view {

std::optional<PackContents> ReadPack(const std::string& path, const ReadProgress& progress, const SystemCalls& sys)
{
    PackReader reader(progress);
    record_check::CheckOptions options;
    options.Observer = &reader;
    try {
        record_check::CheckReport report = record_check::CheckRecordFile(path, sys, options);
        if (!report.Unreadable.empty()) {
            // What was read before the failure is not the file: only the reason is shown.
            PackContents contents;
            contents.Report = std::move(report);
            return contents;
        }
        return reader.Finish(std::move(report));
    } catch (const ReadingStopped&) {
        return std::nullopt;
    }
}

}  // namespace tovrin::pack_view
