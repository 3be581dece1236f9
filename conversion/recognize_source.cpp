#include "conversion/recognize_source.h"

#include "record_text/code_pages.h"
#include "conversion/conversion_job.h"
#include "files/line_reader.h"
#include "files/line_too_long_error.h"
#include "record_text/record_format.h"
#include "record_text/text_encoding.h"

#include <string_view>

namespace tovrin {

namespace {

// How much of each line recognition looks at: what it tests, never more, so that a file
// without line ends costs no memory.
constexpr std::size_t kHeaderPrefix = 4096;   // the version, and enough to see a lone LF
constexpr std::size_t kWorkRecordPrefix = 5;  // characters 2 to 5

namespace format = record_format;

bool IsAcceptedKind(const std::string& kind1251)
{
    for (const std::string_view kind : format::kAcceptedPackKinds) {
        if (kind1251 == Utf8ToCp1251(kind))
            return true;
    }
    return false;
}

// Characters 2 to 5 of the line equal the given bytes.
bool HasKindAt2(const std::string& line, const std::string& kind)
{
    return line.size() >= 5 && line.compare(1, 4, kind) == 0;
}

const char* const kLfOnlyReason =
    "Строки файла разделены только символом LF (перевод строки), а в файле ИС каждая строка "
    "заканчивается символами CR LF, поэтому весь файл читается как одна строка. Верните строкам "
    "концы CR LF (например, командой unix2dos) и выберите файл снова.";

}  // namespace

bool RecognizeSource(ConversionJob& job)
{
    job.FailureReason.clear();
    if (job.SourceName.empty())
        return false;

    LineReader reader(job.SourcePath);
    std::string line;

    if (!reader.AtEnd())
        reader.ReadLinePrefix(line, kHeaderPrefix);
    job.SourceVersion = line.size() > format::kVersionOffset
        ? line.substr(format::kVersionOffset, format::kVersionLength)
        : std::string();
    const bool lfInLine1 = line.find('\n') != std::string::npos;

    bool tooShort = false;
    for (int n = format::kInsurerLine; n <= format::kPackLine; ++n) {
        if (reader.AtEnd())
            tooShort = true;
        else
            reader.ReadLinePrefix(line, n == format::kPackLine ? LineReader::kMaxLine : 0);
    }

    SplitFields(line, job.Fields);
    const std::string kind = DosToWin(job.Fields[2]);
    if (!IsAcceptedKind(kind) || tooShort) {
        // Too short because every line end is a lone LF.
        if (tooShort && lfInLine1)
            job.FailureReason = kLfOnlyReason;
        reader.Close();
        return false;
    }
    job.IsSummary = kind == Utf8ToCp1251(format::kSummaryKind);

    // Kept whole for the conversion, which takes fields of it; longer than any line the
    // conversion can hold, the file is refused here.
    if (!reader.AtEnd()) {
        reader.ReadLinePrefix(line, LineReader::kMaxLine + 1);
        if (line.size() > LineReader::kMaxLine) {
            job.FailureReason = LineTooLongError(job.SourcePath, format::kHeadLines + 1, LineReader::kMaxLine).what();
            reader.Close();
            return false;
        }
    }
    job.KeptLine5 = line;

    static const std::string stazh = Utf8ToCp866(format::kWorkRecordKindUnquoted);
    bool workRecordFound = false;
    while (!workRecordFound && !reader.AtEnd()) {
        reader.ReadLinePrefix(line, kWorkRecordPrefix);
        workRecordFound = HasKindAt2(line, stazh);
    }

    const bool accepted = workRecordFound || job.SourceVersion == format::kTargetVersion || job.IsSummary;
    reader.Close();
    return accepted;
}

}  // namespace tovrin
