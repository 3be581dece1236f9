#include "record_check/check_in_parts.h"

#include "files/line_reader.h"
#include "record_check/file_bytes.h"
#include "record_check/line_scan.h"
#include "record_check/pack_check.h"
#include "record_text/record_format.h"

#include <future>

namespace tovrin::record_check {

namespace {

constexpr std::size_t kSearchedBytes = std::size_t{1} << 20;  // for the start of a record, after the middle

// The offset of the first line at or after `from` that starts with `recordStart` (after a
// CR LF, so that a line surely starts there), looked for in the next megabyte.
std::optional<unsigned long long> SecondPartStart(const LineReader& whole, const std::string& recordStart,
                                                  unsigned long long from)
{
    const unsigned long long begin = from >= 2 ? from - 2 : 0;
    LineReader reader(whole, LineReader::Part{begin, begin + kSearchedBytes, 0});
    std::string bytes;
    for (std::string_view block = reader.ReadBytes(); !block.empty(); block = reader.ReadBytes())
        bytes.append(block);
    const std::size_t at = bytes.find("\r\n" + recordStart);
    if (at == std::string::npos)
        return std::nullopt;
    return begin + at + 2;
}

// The second part: its lines checked to the end of the file, and the end of the file.
struct SecondPart {
    CheckReport Report;
    LineScan Scan;
};

void CheckSecondPart(LineReader& reader, unsigned long long start, PackCheck& pack, SecondPart& part)
{
    FileBytes bytes(part.Report);
    part.Scan = LineScan::After(record_format::kHeadLines, start);
    CheckLines(reader, bytes, pack, part.Report, part.Scan);
    if (!part.Scan.Readable)
        return;
    CheckFileEnd(reader, bytes, part.Scan);
    pack.EndPart();
    reader.Close();
}

}  // namespace

std::optional<CheckReport> CheckInParts(LineReader& reader, const CheckOptions& options)
{
    CheckReport report;
    FileBytes bytes(report);
    PackCheck pack(report);
    LineScan scan;
    CheckLines(reader, bytes, pack, report, scan, record_format::kHeadLines);
    if (!scan.Readable || scan.Number != record_format::kHeadLines || !pack.Divisible())
        return std::nullopt;
    const unsigned long long from = options.SecondPartFrom > 0 ? options.SecondPartFrom : reader.OpenedSize() / 2;
    const auto start = SecondPartStart(reader, pack.RecordStart(), from);
    if (!start || *start <= reader.Offset())
        return std::nullopt;

    SecondPart second;
    PackCheck secondPack = pack.LaterPart(second.Report);
    LineReader secondReader(reader, LineReader::Part{*start, LineReader::Part().End, record_format::kHeadLines});
    auto secondDone =
        std::async(std::launch::async, [&] { CheckSecondPart(secondReader, *start, secondPack, second); });
    reader.EndAt(*start);
    CheckLines(reader, bytes, pack, report, scan);
    const bool reachedSecond = scan.Readable && reader.Offset() == *start;
    pack.EndPart();
    secondDone.get();  // its failure is the caller's: the file is then read in one
    if (!reachedSecond || !second.Scan.Readable || !pack.ContinuedBy(secondPack))
        return std::nullopt;

    const long long firstLines = scan.Number;
    report.Absorb(second.Report, firstLines - record_format::kHeadLines);
    pack.Absorb(secondPack);
    pack.End(firstLines + second.Scan.Number - record_format::kHeadLines);
    report.InParts = true;
    return report;
}

}  // namespace tovrin::record_check
