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

void CheckInOne(LineReader& reader, CheckReport& report, PackObserver* observer)
{
    FileBytes bytes(report);
    PackCheck pack(report);
    pack.SetObserver(observer);
    LineScan scan;
    if (CheckToEnd(reader, bytes, pack, report, scan))
        reader.Close();
}

// The check in two parts, or nothing: a failure there is told by the check in one, which
// meets it again.
std::optional<CheckReport> TryInParts(LineReader& reader, const CheckOptions& options)
{
    try {
        return CheckInParts(reader, options);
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
    try {
        LineReader reader(path, sys);
        report.Observe(options.Observer);
        // An observer is told the lines in their order: the file is then read in one part.
        if (reader.OpenedSize() < options.PartsFrom || options.Observer != nullptr) {
            CheckInOne(reader, report, options.Observer);
        } else if (auto inParts = TryInParts(reader, options)) {
            report = std::move(*inParts);
            reader.Close();
        } else {
            LineReader again(reader, LineReader::Part{});  // the same file, from its start
            CheckInOne(again, report, nullptr);
        }
    } catch (const IoError& error) {
        report = CheckReport();
        report.Unreadable = error.what();
    }
    report.Observe(nullptr);  // the report outlives the reading
    report.SortByLine();
    return report;
}

}  // namespace tovrin::record_check
