#include "conversion/recognize_source.h"

#include "conversion/code_pages.h"
#include "conversion/conversion_job.h"
#include "conversion/line_reader.h"
#include "conversion/text_encoding.h"

#include <array>

namespace tovrin {

namespace {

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

}  // namespace

bool RecognizeSource(ConversionJob& job)
{
    if (job.SourceName.empty())
        return false;

    LineReader reader(job.SourcePath);
    std::string line;

    if (!reader.AtEnd())
        reader.ReadLine(line);
    job.SourceVersion = line.size() > 8 ? line.substr(8, 5) : std::string();

    bool tooShort = false;
    for (int n = 2; n <= 4; ++n) {
        if (reader.AtEnd())
            tooShort = true;
        else
            reader.ReadLine(line);
    }

    SplitFields(line, job.Fields);
    const std::string kind = DosToWin(job.Fields[2]);
    if (!IsAcceptedKind(kind) || tooShort) {
        reader.Close();
        return false;
    }
    job.IsSummary = kind == Utf8ToCp1251("\"СВОД\"");

    if (!reader.AtEnd())
        reader.ReadLine(line);
    job.KeptLine5 = line;

    static const std::string stazh = Utf8ToCp866("СТАЖ");
    bool workRecordFound = false;
    while (!workRecordFound && !reader.AtEnd()) {
        reader.ReadLine(line);
        workRecordFound = HasKindAt2(line, stazh);
    }

    const bool accepted = workRecordFound || job.SourceVersion == "04.00" || job.IsSummary;
    reader.Close();
    return accepted;
}

}  // namespace tovrin
