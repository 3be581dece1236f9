#include "conversion/recognize_source.h"

#include "conversion/conversion_job.h"
#include "conversion/end_mark_tail.h"
#include "conversion/lone_lf_record_search.h"
#include "files/line_reader.h"
#include "files/line_too_long_error.h"
#include "record_text/encoding_guess.h"
#include "record_text/record_format.h"
#include "record_text/russian_plural.h"
#include "record_text/shown_field.h"
#include "record_text/text_encoding.h"

#include <fstream>
#include <optional>
#include <string_view>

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
    long long joinedLine = 0;  // first line in which a lone LF has more of the line after it (a
                               // head line), or a work-record line after it (a line from 6 on)
    std::string head;          // the start of lines 1 to 4, for the code page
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

std::string AcceptedKindsText()
{
    std::string text;
    const std::size_t count = std::size(format::kAcceptedPackKinds);
    for (std::size_t i = 0; i < count; ++i)
        text += std::string(i == 0               ? ""
                                : i + 1 == count ? " и "
                                                 : ", ")
            + format::Quoted(format::kAcceptedPackKinds[i]);
    return text;
}

// What the bytes of the head say against a record file in code page 866: a mark of
// another encoding, odd line ends, text in another code page. Empty when they say nothing.
std::string TextReason(const Seen& seen, const std::string& path)
{
    if (const std::string start = SourceStartReason(path); !start.empty())
        return "Файл " + start;
    if (seen.joinedLine > 0)
        return LfLineEndsReason(seen.joinedLine);
    switch (GuessForeignEncoding(seen.head)) {
    case ForeignEncoding::Utf8:
        return "Текст файла похож на кодировку UTF-8, а файл ИС записывается в кодировке 866 (DOS). Сохраните "
               "данные в кодировке 866 и выберите файл снова.";
    case ForeignEncoding::Cp1251:
        return "Текст файла похож на кодировку Windows-1251, а файл ИС записывается в кодировке 866 (DOS). "
               "Сохраните данные в кодировке 866 и выберите файл снова.";
    case ForeignEncoding::None:
        break;
    }
    return {};
}

std::string TooShortReason(long long lines)
{
    return (lines == 0 ? std::string("Файл пуст, а в файле ИС не меньше четырёх строк")
                       : "В файле всего " + CountedNoun(lines, "строка", "строки", "строк")
                    + ", а в файле ИС их не меньше четырёх")
        + ": заголовок, страхователь, опись и пачка.";
}

std::string KindReason(const std::string& kind866)
{
    const std::string line = "В строке " + std::to_string(format::kPackLine);
    return (kind866.empty() ? line + " нет вида файла (поле 2 пусто)"
                            : line + " вид файла (поле 2) — " + ShownField(kind866))
        + ", а принимаются только " + AcceptedKindsText() + ".";
}

std::string NoWorkRecordReason(const ConversionJob& job)
{
    return "В файле нет ни одной строки стажа (\"СТАЖ\"), начиная со строки " + std::to_string(format::kHeadLines + 2)
        + ", а без неё принимается только файл версии " + std::string(format::kTargetVersion)
        + " или сводный файл; версия этого файла — " + ShownField(job.SourceVersion)
        + ". Программы выгрузки записывают такой файл, когда ни у одного человека в пачке нет записи о стаже.";
}

// Reads lines 1 to 4; false when the file is too short. `line` is then the kind line (or
// the line last read).
bool ReadHead(LineReader& reader, ConversionJob& job, Seen& seen, std::string& line)
{
    if (!reader.AtEnd()) {
        reader.ReadLinePrefix(line, kHeaderPrefix);
        Note(seen, line, 1);
        seen.head = line;
    }
    job.SourceVersion = line.size() > format::kVersionOffset
        ? line.substr(format::kVersionOffset, format::kVersionLength)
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

// Recognition up to the kind; false (with the reason) when the file is refused there.
// `line` is left holding the kind line.
bool RecognizeHead(LineReader& reader, ConversionJob& job, Seen& seen, std::string& line)
{
    const bool longEnough = ReadHead(reader, job, seen, line);
    SplitFields(line, job.Fields);
    const std::optional<std::string_view> kind = format::AcceptedPackKind(job.Fields[format::source_pack_line::kKind]);
    if (kind && longEnough) {
        job.IsSummary = *kind == format::kSummaryKind;
        return true;
    }
    job.FailureReason = TextReason(seen, job.SourcePath);
    if (job.FailureReason.empty())
        job.FailureReason =
            longEnough ? KindReason(job.Fields[format::source_pack_line::kKind]) : TooShortReason(reader.LineNumber());
    return false;
}

// Reads line 5 (when there is one) into `line`; false (with the reason) when it is longer
// than the conversion can hold.
bool ReadLine5(LineReader& reader, ConversionJob& job, Seen& seen, std::string& line)
{
    if (reader.AtEnd())
        return true;
    reader.ReadLinePrefix(line, LineReader::kMaxLine + 1);
    Note(seen, line, format::kHeadLines + 1);
    if (line.size() <= LineReader::kMaxLine)
        return true;
    job.FailureReason = seen.joinedLine > 0
        ? LfLineEndsReason(seen.joinedLine)
        : LineTooLongError(job.SourcePath, format::kHeadLines + 1, LineReader::kMaxLine).what();
    return false;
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
std::string EndMarkReason(LineReader& reader, const std::string& path)
{
    static const std::string stazh = Utf8ToCp866(format::kWorkRecordKind);
    const EndMarkTail tail = ReadEndMarkTail(path, reader.Offset(), stazh);
    if (tail.OnlyPadding || !tail.Found)
        return {};
    const std::string line = std::to_string(reader.LineNumber());
    return std::string("Файл обрывается символом конца файла (код 26) ")
        + (tail.AtLineStart ? "после строки " : "в строке ") + line
        + ": программа не читает того, что стоит за ним (ещё "
        + CountedNoun(static_cast<long long>(tail.Bytes), "байт", "байта", "байт")
        + "), а строки стажа (\"СТАЖ\") есть только там. Удалите этот символ из файла и выберите файл снова.";
}

}  // namespace

std::string LfLineEndsReason(long long fromLine)
{
    const std::string number = std::to_string(fromLine);
    return (fromLine <= 1 ? std::string("Строки файла") : "Строки файла, начиная со строки " + number + ",")
        + " записаны в формате Linux: они заканчиваются только символом перевода строки (LF), а строки файла ИС — "
          "парой символов возврата каретки и перевода строки (CR LF). Поэтому программа читает их все как одну "
          "строку"
        + (fromLine <= 1 ? std::string() : " " + number)
        + ". Сохраните файл с концами строк CR LF (как в DOS и Windows) и выберите его снова. Подсказка: в Linux "
          "это делает команда unix2dos.";
}

std::string SourceStartReason(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string start(kRawStart, '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(file.gcount()));
    const std::string_view bytes = start;
    const std::string convert = " Сохраните данные в кодировке 866 и выберите файл снова.";
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")
        return "начинается с метки UTF-16 (байты " + std::string(bytes[0] == '\xFF' ? "FF FE" : "FE FF")
            + "): это текст в кодировке UTF-16 (Юникод), а не файл ИС в кодировке 866 (DOS)." + convert;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return "начинается с метки UTF-8 (байты EF BB BF): это текст в кодировке UTF-8, а не файл ИС в кодировке 866 "
               "(DOS)."
            + convert;
    if (bytes.substr(0, 1) == "\n")
        return "начинается с символа перевода строки (LF) перед строкой заголовка, поэтому заголовок читается со "
               "сдвигом на один символ. Удалите этот символ в начале файла и выберите файл снова.";
    if (AllLineEndsCrCrLf(bytes))
        return "записан с концами строк CR CR LF (два возврата каретки и перевод строки) вместо пары CR LF, поэтому "
               "программа видит после каждой строки ещё одну, пустую. Так бывает, когда файл с концами строк CR LF "
               "ещё раз переводят в формат DOS. Замените CR CR LF на CR LF и выберите файл снова.";
    return {};
}

bool RecognizeSource(ConversionJob& job)
{
    job.FailureReason.clear();
    if (job.SourceName.empty())
        return false;

    LineReader reader(job.SourcePath);
    Seen seen;
    std::string line;
    bool accepted = RecognizeHead(reader, job, seen, line) && ReadLine5(reader, job, seen, line);
    if (accepted) {
        job.KeptLine5 = line;  // line 5, or line 4 when there is no fifth line
        accepted = FindWorkRecord(reader, seen) || job.SourceVersion == format::kTargetVersion || job.IsSummary;
        if (!accepted)
            job.FailureReason = TextReason(seen, job.SourcePath);
        if (!accepted && job.FailureReason.empty())
            job.FailureReason = EndMarkReason(reader, job.SourcePath);
        if (!accepted && job.FailureReason.empty())
            job.FailureReason = NoWorkRecordReason(job);
    }
    reader.Close();
    return accepted;
}

}  // namespace tovrin
