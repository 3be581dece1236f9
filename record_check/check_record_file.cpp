#include "record_check/check_record_file.h"

#include "files/io_error.h"
#include "files/line_reader.h"
#include "files/system_calls.h"
#include "record_check/file_bytes.h"
#include "record_check/pack_check.h"

#include <optional>
#include <string>
#include <sys/stat.h>

namespace tovrin::record_check {

namespace {

void ReadAndCheck(const std::string& path, CheckReport& report, const SystemCalls& sys)
{
    LineReader reader(path, sys);
    FileBytes bytes(report);
    PackCheck pack(report);
    long long number = 0;
    unsigned long long start = 0;   // offset of the line last read
    unsigned long long length = 0;  // its length
    bool readable = true;
    std::optional<std::string> recoded;
    while (readable && !reader.AtEnd()) {
        const unsigned long long next = reader.Offset();
        if (number > 0 && next - start - length != 2)  // CR LF, nearly every line, needs no word
            bytes.LineEnd(number, static_cast<int>(length + 1), next - start - length, false);
        start = next;
        // Most lines are read where they lie, in the same scan that finds their end.
        if (number > 0) {
            if (const std::size_t quick = pack.QuickLineAhead(reader.Ahead()); quick != 0) {
                reader.TakeLine(quick);
                number = reader.LineNumber();
                length = quick;
                continue;
            }
        }
        const std::string_view line = reader.ReadLineView();
        number = reader.LineNumber();
        length = line.size();
        if (number > 1 && !reader.LineContinues() && pack.QuickLine(line))
            continue;  // most lines: plain text with nothing to say
        readable = bytes.Line(line, number, recoded);
        if (!reader.LineContinues()) {
            if (readable)
                pack.Line(recoded ? *recoded : line, number);
            continue;
        }
        report.Add({number, 1, Severity::Error, FindingKind::FileBytes,
                    "строка длиннее " + std::to_string(LineReader::kMaxLine) + " байт: это не строка пачки"});
        for (std::string_view piece = reader.ReadLinePiece(); !piece.empty(); piece = reader.ReadLinePiece())
            length += piece.size();
    }
    if (!readable)
        return;
    const unsigned long long end = reader.Offset();
    if (number > 0)
        bytes.LineEnd(number, static_cast<int>(length + 1), end - start - length, true);
    struct stat st { };
    if (sys.Stat(path.c_str(), &st) == 0 && end < static_cast<unsigned long long>(st.st_size)) {
        const bool inLine = end == start + length;
        bytes.AfterEnd(inLine ? number : number + 1, inLine ? static_cast<int>(length + 1) : 1,
                       static_cast<unsigned long long>(st.st_size) - end);
    }
    pack.End(number);
    reader.Close();
}

}  // namespace

CheckReport CheckRecordFile(const std::string& path, const SystemCalls& sys)
{
    CheckReport report;
    try {
        ReadAndCheck(path, report, sys);
    } catch (const IoError& error) {
        report.Unreadable = error.what();
    }
    report.SortByLine();
    return report;
}

}  // namespace tovrin::record_check
