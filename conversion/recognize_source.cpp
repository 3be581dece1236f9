#include "conversion/recognize_source.h"

#include "conversion/code_pages.h"
#include "conversion/conversion_job.h"
#include "conversion/line_reader.h"
#include "conversion/line_too_long_error.h"
#include "conversion/text_encoding.h"

#include <array>

namespace tovrin {

namespace {

// How much of each line recognition looks at: what it tests, never more, so that a file
// without line ends costs no memory.
constexpr std::size_t kHeaderPrefix = 4096;  // the version, and enough to see a lone LF
constexpr std::size_t kWorkRecordPrefix = 5;  // characters 2 to 5

bool IsAcceptedKind(const std::string& kind1251)
{
    static const std::array<std::string, 6> kinds = {
        Utf8ToCp1251("\"ИНДС\""), Utf8ToCp1251("\"СВОД\""), Utf8ToCp1251("\"ИН20\""),
        Utf8ToCp1251("\"ИН30\""), Utf8ToCp1251("\"ИН41\""), Utf8ToCp1251("\"ИН42\""),
    };
    for (const auto& kind : kinds) {
        if (kind1251 == kind)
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
    job.SourceVersion = line.size() > 8 ? line.substr(8, 5) : std::string();
    const bool lfInLine1 = line.find('\n') != std::string::npos;

    bool tooShort = false;
    for (int n = 2; n <= 4; ++n) {
        if (reader.AtEnd())
            tooShort = true;
        else
            reader.ReadLinePrefix(line, n == 4 ? LineReader::kMaxLine : 0);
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
    job.IsSummary = kind == Utf8ToCp1251("\"СВОД\"");

    // Kept whole for the conversion, which takes fields of it; longer than any line the
    // conversion can hold, the file is refused here.
    if (!reader.AtEnd()) {
        reader.ReadLinePrefix(line, LineReader::kMaxLine + 1);
        if (line.size() > LineReader::kMaxLine) {
            job.FailureReason = LineTooLongError(job.SourcePath, 5, LineReader::kMaxLine).what();
            reader.Close();
            return false;
        }
    }
    job.KeptLine5 = line;

    static const std::string stazh = Utf8ToCp866("СТАЖ");
    bool workRecordFound = false;
    while (!workRecordFound && !reader.AtEnd()) {
        reader.ReadLinePrefix(line, kWorkRecordPrefix);
        workRecordFound = HasKindAt2(line, stazh);
    }

    const bool accepted = workRecordFound || job.SourceVersion == "04.00" || job.IsSummary;
    reader.Close();
    return accepted;
}

}  // namespace tovrin
