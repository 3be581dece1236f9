/*
 * Feeds a file's lines from a LineReader through the byte checks (FileBytes) and the pack checks
 * (PackCheck). A LineScan carries where the previous line began and how long it was, so that
 * line's end can be judged once the next line's offset is known. CheckLines loops until the input
 * ends, line `last` is read, or the text turns unreadable. CheckFileEnd then judges the final line
 * end and any bytes the reader left before the file's size, and CheckToEnd runs the two in that
 * order.
 */
#include "record_check/line_scan.h"

#include "record_check/record_check_messages.h"

namespace tovrin::record_check {

void CheckLines(LineReader& reader, FileBytes& bytes, PackCheck& pack, CheckReport& report, LineScan& scan,
                long long last)
{
    std::optional<std::string> recoded;
    while (scan.Readable && scan.Number < last && !reader.AtEnd()) {
        const unsigned long long next = reader.Offset();
        // The gap between the next offset and the end of the previous line is that line's end. For
        // example, a line at 100 of length 10 followed by one at 112 gives 2 and passes, while 111
        // is reported at column 11.
        if (scan.Number > 0 && next - scan.Start - scan.Length != 2)  // CR LF, nearly every line, needs no word
            bytes.LineEnd(scan.Number, static_cast<int>(scan.Length + 1), next - scan.Start - scan.Length, false);
        scan.Start = next;
        // Most lines are read where they lie, in the same scan that finds their end.
        if (scan.Number > 0) {
            if (const std::size_t quick = pack.QuickLineAhead(reader.Ahead()); quick != 0) {
                reader.TakeLine(quick);
                scan.Number = reader.LineNumber();
                scan.Length = quick;
                continue;
            }
        }
        const std::string_view line = reader.ReadLineView();
        scan.Number = reader.LineNumber();
        scan.Length = line.size();
        if (scan.Number > 1 && !reader.LineContinues() && pack.QuickLine(line))
            continue;  // most lines: plain text with nothing to say
        bool plain = false;
        // `recoded` may receive a converted form of the line. `plain` reports that no invalid
        // character was found, so the pack can skip its own character checks.
        scan.Readable = bytes.Line(line, scan.Number, recoded, plain);
        if (!reader.LineContinues()) {
            if (scan.Readable && plain)
                pack.PlainLine(line, scan.Number);
            else if (scan.Readable)
                pack.Line(recoded ? *recoded : line, scan.Number);
            continue;
        }
        // An over-long line is reported once and never reaches the pack. Its remaining pieces only
        // add to Length, so the next line end is measured from its real end.
        report.Add({scan.Number, 1, Severity::Error, FindingKind::FileBytes,
                    record_check_messages::LineTooLong(static_cast<long long>(LineReader::kMaxLine))});
        for (std::string_view piece = reader.ReadLinePiece(); !piece.empty(); piece = reader.ReadLinePiece())
            scan.Length += piece.size();
    }
}

void CheckFileEnd(LineReader& reader, FileBytes& bytes, const LineScan& scan)
{
    const unsigned long long end = reader.Offset();
    if (scan.Number > 0)
        bytes.LineEnd(scan.Number, static_cast<int>(scan.Length + 1), end - scan.Start - scan.Length, true);
    if (const auto size = reader.SizeNow(); size && end < *size) {
        // Before any line (a byte 26 first in the file) it stands at the start of line 1.
        const bool inLine = scan.Number > 0 && end == scan.Start + scan.Length;
        bytes.AfterEnd(inLine ? scan.Number : scan.Number + 1, inLine ? static_cast<int>(scan.Length + 1) : 1,
                       *size - end);
    }
}

bool CheckToEnd(LineReader& reader, FileBytes& bytes, PackCheck& pack, CheckReport& report, LineScan& scan)
{
    CheckLines(reader, bytes, pack, report, scan);
    // On unreadable text, neither the file end nor the pack's totals are judged.
    if (!scan.Readable)
        return false;
    CheckFileEnd(reader, bytes, scan);
    pack.End(scan.Number);
    return true;
}

}  // namespace tovrin::record_check
