#include "report/inventory_variables.h"

#include "conversion/conversion_job.h"
#include "report/date_in_words.h"
#include "conversion/line_reader.h"
#include "report/quarter_marks.h"
#include "conversion/record_fields.h"
#include "report/report_error.h"
#include "conversion/text_encoding.h"
#include "report/whole_number.h"

namespace tovrin::report {

namespace {

// A field exactly as the file holds it; the engine shows text in code page 1251.
QString Field(const RecordFields& fields, int number)
{
    return QString::fromStdString(Cp1251ToUtf8(fields[number]));
}

std::string Where(const std::string& path, int line, int field)
{
    return " (файл " + path + ", строка " + std::to_string(line) + ", поле " + std::to_string(field) + ")";
}

}  // namespace

void SetInventoryVariables(const ConversionJob& job, VariableStore& variables)
{
    const std::string path = job.TargetDir + job.SourceName;
    LineReader reader(path);
    std::string line;
    // Reads three lines, so `line` ends holding the third, whose fields fill most of the
    // variables.
    for (int i = 0; i < 3; ++i)
        reader.ReadLine(line);
    RecordFields fields;
    SplitFields(line, fields);

    variables.Set(QStringLiteral("NomPach"), Field(fields, 2));

    const std::optional<std::int64_t> quarter = ParseWholeNumber(fields[13]);
    if (!quarter)
        throw ReportError("Код квартала \"" + Cp866ToUtf8(fields[13]) + "\" не является целым числом" + Where(path, 3, 13));
    // A quarter code that QuarterMarks rejects leaves kvart1..kvart4 unset; otherwise each gets X
    // when marked and empty text when not.
    if (const auto marks = QuarterMarks(*quarter)) {
        for (int k = 0; k < 4; ++k)
            variables.Set(QStringLiteral("kvart%1").arg(k + 1), (*marks)[std::size_t(k)] ? QStringLiteral("X") : QString());
    }

    variables.Set(QStringLiteral("Year"), Field(fields, 14));
    variables.Set(QStringLiteral("SumAll"), Field(fields, 15));
    variables.Set(QStringLiteral("SumBol"), Field(fields, 16));
    try {
        variables.Set(QStringLiteral("DateSost"), DateInWords(fields[5]));
    } catch (const ReportError& error) {
        throw ReportError(error.what() + Where(path, 3, 5));
    }

    // The fourth line reuses the same field list; only KolDoc comes from it.
    reader.ReadLine(line);
    SplitFields(line, fields);
    variables.Set(QStringLiteral("KolDoc"), Field(fields, 3));
    reader.Close();
}

}  // namespace tovrin::report
