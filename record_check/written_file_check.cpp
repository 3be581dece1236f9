#include "record_check/written_file_check.h"

#include "record_check/file_bytes.h"
#include "record_check/line_scan.h"
#include "record_check/pack_check.h"

#include <optional>

namespace tovrin::record_check {

CheckReport CheckWrittenFile(std::span<const std::string> firstLines, LineReader& rest)
{
    CheckReport report;
    FileBytes bytes(report);
    PackCheck pack(report);
    std::optional<std::string> recoded;
    long long number = 0;
    bool readable = true;
    for (const std::string& line : firstLines) {
        ++number;
        readable = bytes.Line(line, number, recoded);
        if (!readable)
            break;
        pack.Line(recoded ? *recoded : line, number);
    }
    // The first lines all end in CR LF: the scan goes on as after such a line.
    LineScan scan = LineScan::After(number, rest.Offset());
    scan.Readable = readable;
    CheckToEnd(rest, bytes, pack, report, scan);
    report.SortByLine();
    return report;
}

}  // namespace tovrin::record_check
