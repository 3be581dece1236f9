#include "record_check/check_record_file.h"

#include "files/io_error.h"
#include "files/line_reader.h"
#include "record_check/check_in_parts.h"
#include "record_check/file_bytes.h"
#include "record_check/line_scan.h"
#include "record_check/pack_check.h"

#include <system_error>

namespace tovrin::record_check {

namespace {

void CheckInOne(const std::string& path, CheckReport& report, const SystemCalls& sys)
{
    LineReader reader(path, sys);
    FileBytes bytes(report);
    PackCheck pack(report);
    LineScan scan;
    CheckLines(reader, bytes, pack, report, scan);
    if (!scan.Readable)
        return;
    CheckFileEnd(reader, bytes, scan, path, sys);
    pack.End(scan.Number);
    reader.Close();
}

// The check in two parts, or nothing: a failure there is told by the check in one, which
// meets it again.
std::optional<CheckReport> TryInParts(const std::string& path, const SystemCalls& sys, const CheckOptions& options)
{
    try {
        return CheckInParts(path, sys, options);
    } catch (const IoError&) {
        return std::nullopt;
    } catch (const std::system_error&) {  // no second thread
        return std::nullopt;
    }
}

}  // namespace

CheckReport CheckRecordFile(const std::string& path, const SystemCalls& sys, const CheckOptions& options)
{
    CheckReport report;
    if (auto inParts = TryInParts(path, sys, options)) {
        report = std::move(*inParts);
    } else {
        try {
            CheckInOne(path, report, sys);
        } catch (const IoError& error) {
            report.Unreadable = error.what();
        }
    }
    report.SortByLine();
    return report;
}

}  // namespace tovrin::record_check
