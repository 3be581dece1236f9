#include "conversion/recognize_source.h"

#include "conversion/conversion_messages.h"
#include "conversion/end_mark_tail.h"
#include "conversion/lone_lf_record_search.h"
#include "files/file_descriptor.h"
#include "files/line_reader.h"
#include "files/line_too_long_error.h"
#include "record_text/encoding_guess.h"
#include "record_text/record_fields.h"
#include "record_text/record_format.h"
#include "record_text/text_encoding.h"

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace tovrin {

namespace {

// How much of each head line recognition holds: what it tests, never more, so that a file
// without line ends costs no memory. Lines after the head are looked through in pieces.
constexpr std::size_t kHeaderPrefix = 4096;  // the version, a lone LF, the code page

// How much of the file's start is read as it stands, for what the lines hide: marks and line ends.
constexpr std::size_t kRawStart = 4096;

namespace format = record_format;

// What recognition saw of the file, for the reason of a refusal.
struct Seen {
    std::string path;
    long long joinedLine = 0;  // first line in which a lone LF has more of the line after it (a
                               // head line), or a work-record line after it (a line from 6 on)
    std::string head;          // the start of lines 1 to 4, for the code page
    const SystemCalls& sys;    // what the file is read through
};

// Every line end in `bytes` is CR CR LF: what a second conversion of CR LF text to DOS line
// ends gives.
bool AllLineEndsCrCrLf(std::string_view bytes)
{
    bool any = false;
    for (std::size_t lf = bytes.find('\n'); lf != std::string_view::npos; lf = bytes.find('\n', lf + 1)) {
        if (lf < 2 || bytes[lf - 1] != '\r' || bytes[lf - 2] != '\r')
            return false;
        any = true;
    }
    return any;
}

void Note(Seen& seen, const std::string& line, long long number)
{
    const std::size_t lf = line.find('\n');
    if (seen.joinedLine == 0 && lf != std::string::npos && lf + 1 < line.size())
        seen.joinedLine = number;
}

// What the bytes of the head say against a record file in code page 866: a mark of
// another encoding, odd line ends, text in another code page. Empty when they say nothing.
std::string TextReason(const Seen& seen, const std::string& path)
{
    if (const std::string start = SourceStartReason(path, seen.sys); !start.empty())
        return "Файл " + start;
    if (seen.joinedLine > 0)
        return LfLineEndsText(seen.joinedLine);
    switch (GuessForeignEncoding(seen.head)) {
    case ForeignEncoding::Utf8:
        return ForeignEncodingText("UTF-8");
    case ForeignEncoding::Cp1251:
        return ForeignEncodingText("Windows-1251");
    case ForeignEncoding::None:
        break;
    }
    return {};
}

// Reads lines 1 to 4; false when the file is too short. `line` is then the kind line (or
// the line last read).
bool ReadHead(LineReader& reader, SourceRecognition& found, Seen& seen, std::string& line)
{
    if (!reader.AtEnd()) {
        reader.ReadLinePrefix(line, kHeaderPrefix);
        Note(seen, line, 1);
        seen.head = line;
    }
    found.Version = line.size() > format::kVersionOffset ? line.substr(format::kVersionOffset, format::kVersionLength)
                                                         : std::string();
    bool tooShort = false;
    for (int n = format::kInsurerLine; n <= format::kPackLine; ++n) {
        if (reader.AtEnd()) {
            tooShort = true;
            continue;
        }
        reader.ReadLinePrefix(line, n == format::kPackLine ? LineReader::kMaxLine : kHeaderPrefix);
        Note(seen, line, n);
        seen.head.append("\n").append(line, 0, kHeaderPrefix);
    }
    return !tooShort;
}

// Recognition up to the kind; the reason when the file is refused there. `line` is left
// holding the kind line.
std::optional<std::string> RecognizeHead(LineReader& reader, SourceRecognition& found, Seen& seen, std::string& line)
{
    const bool longEnough = ReadHead(reader, found, seen, line);
    RecordFields fields;
    SplitFields(line, fields);
    const std::optional<std::string_view> kind = format::AcceptedPackKind(fields[format::source_pack_line::kKind]);
    if (kind && longEnough) {
        found.IsSummary = *kind == format::kSummaryKind;
        return std::nullopt;
    }
    if (std::string reason = TextReason(seen, seen.path); !reason.empty())
        return reason;
    return longEnough ? KindRefusedText(fields[format::source_pack_line::kKind]) : TooShortText(reader.LineNumber());
}

// Reads line 5 (when there is one) into `line`; the reason when it is longer than the
// conversion can hold.
std::optional<std::string> ReadLine5(LineReader& reader, Seen& seen, std::string& line)
{
    if (reader.AtEnd())
        return std::nullopt;
    reader.ReadLinePrefix(line, LineReader::kMaxLine + 1);
    Note(seen, line, format::kHeadLines + 1);
    if (line.size() <= LineReader::kMaxLine)
        return std::nullopt;
    return seen.joinedLine > 0 ? LfLineEndsText(seen.joinedLine)
                               : LineTooLongError(seen.path, format::kHeadLines + 1, LineReader::kMaxLine).what();
}

// Looks for a work-record line; on the way, notes the first line in which one follows a
// lone LF (lines ending in LF alone read as one).
bool FindWorkRecord(LineReader& reader, Seen& seen)
{
    static const std::string stazh = Utf8ToCp866(format::kWorkRecordKind);
    LoneLfRecordSearch joined(stazh);
    while (!reader.AtEnd()) {
        std::string_view piece = reader.ReadLineView();
        if (format::KindAt2(piece) == stazh)
            return true;  // lines after it are not read
        if (seen.joinedLine > 0) {
            while (reader.LineContinues())
                reader.ReadLinePiece();
            continue;
        }
        joined.Start();
        for (joined.Feed(piece); reader.LineContinues();)
            joined.Feed(reader.ReadLinePiece());
        if (joined.Found())
            seen.joinedLine = reader.LineNumber();
    }
    return false;
}

// The input ended at a byte 26 with work-record lines after it.
std::string EndMarkReason(LineReader& reader, const std::string& path, const SystemCalls& sys)
{
    static const std::string stazh = Utf8ToCp866(format::kWorkRecordKind);
    const EndMarkTail tail = ReadEndMarkTail(path, reader.Offset(), stazh, sys);
    if (tail.OnlyPadding || !tail.Found)
        return {};
    return EndMarkBeforeWorkRecordsText(tail.AtLineStart, reader.LineNumber(), tail.Bytes);
}

}  // namespace

std::string SourceStartReason(const std::string& path, const SystemCalls& sys)
{
    const FileDescriptor file(sys.Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0), sys);
    std::string start(kRawStart, '\0');
    std::size_t got = 0;
    while (file && got < start.size()) {
        const ssize_t n = sys.Pread(file.get(), start.data() + got, start.size() - got, static_cast<off_t>(got));
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    start.resize(got);
    const std::string_view bytes = start;
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")
        return Utf16MarkText(bytes[0] == '\xFF' ? "FF FE" : "FE FF");
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return Utf8MarkText();
    if (bytes.substr(0, 1) == "\n")
        return LfBeforeHeaderText();
    if (AllLineEndsCrCrLf(bytes))
        return CrCrLfText();
    return {};
}

RecognitionResult RecognizeSource(const std::string& path, const SystemCalls& sys)
{
    if (std::filesystem::path(path).filename().empty())
        return SourceRefusal{};

    LineReader reader(path, sys);
    Seen seen{path, 0, {}, sys};
    SourceRecognition found;
    std::string line;
    std::optional<std::string> refusal = RecognizeHead(reader, found, seen, line);
    if (!refusal)
        refusal = ReadLine5(reader, seen, line);
    if (!refusal) {
        found.KeptLine5 = line;  // line 5, or line 4 when there is no fifth line
        const bool accepted =
            FindWorkRecord(reader, seen) || found.Version == format::kTargetVersion || found.IsSummary;
        if (!accepted)
            refusal = TextReason(seen, path);
        if (!accepted && refusal->empty())
            refusal = EndMarkReason(reader, path, sys);
        if (!accepted && refusal->empty())
            refusal = NoWorkRecordText(found.Version);
    }
    reader.Close();
    if (refusal)
        return SourceRefusal{std::move(*refusal), std::move(found.Version)};
    return found;
}

}  // namespace tovrin
