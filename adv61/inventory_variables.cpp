/*
 * Reads the converted file's inventory line and the line after it, splits each into fields and
 * stores the form's variables under fixed names. Most fields are passed on as stored, only recoded
 * from 1251. The quarter code becomes four box marks, and the compile date becomes words. A bad
 * value in either of those two fields throws a message that ends with the file path, the line and
 * the field number.
 */
#include "adv61/inventory_variables.h"

#include "adv61/adv61_messages.h"
#include "adv61/date_in_words.h"
#include "adv61/quarter_marks.h"
#include "files/line_reader.h"
#include "record_text/record_fields.h"
#include "record_text/record_format.h"
#include "record_text/text_encoding.h"
#include "record_text/whole_number.h"
#include "report/report_error.h"

namespace tovrin::adv61 {

using report::ReportError;

namespace {

// A field exactly as the file holds it; the engine shows text in code page 1251.
QString Field(const RecordFields& fields, int number) { return QString::fromStdString(Cp1251ToUtf8(fields[number])); }

}  // namespace

void SetInventoryVariables(const std::string& convertedFile, report::VariableStore& variables)
{
    namespace format = record_format;
    namespace inventory = record_format::inventory_line;
    const std::string& path = convertedFile;
    LineReader reader(path);
    std::string line;
    // Reading kInventoryLine lines in a row leaves that line, counted from 1, in `line`.
    for (int i = 0; i < format::kInventoryLine; ++i)
        reader.ReadLine(line);
    RecordFields fields;
    SplitFields(line, fields);

    variables.Set(QStringLiteral("NomPach"), Field(fields, inventory::kPackNumber));

    const std::optional<std::int64_t> quarter = ParseWholeNumber(fields[inventory::kQuarter]);
    // A code that is not a whole number stops here, after NomPach has already been set.
    if (!quarter)
        throw ReportError(adv61_messages::QuarterNotANumber(Cp866ToUtf8(fields[inventory::kQuarter]))
                          + adv61_messages::Where(path, format::kInventoryLine, inventory::kQuarter));
    // A number outside 0 to 9 sets none of the kvart variables, so any values already in the store
    // stay.
    if (const auto marks = QuarterMarks(*quarter)) {
        // Each of the four boxes gets "X" or empty text, so a reused store has all four
        // overwritten.
        for (int k = 0; k < 4; ++k)
            variables.Set(QStringLiteral("kvart%1").arg(k + 1),
                          (*marks)[std::size_t(k)] ? QStringLiteral("X") : QString());
    }

    variables.Set(QStringLiteral("Year"), Field(fields, inventory::kYear));
    variables.Set(QStringLiteral("SumAll"), Field(fields, inventory::kTotalAccrued));
    variables.Set(QStringLiteral("SumBol"), Field(fields, inventory::kTotalPaid));
    // DateInWords names only the bad month; the location is appended here, after its message.
    try {
        variables.Set(QStringLiteral("DateSost"), DateInWords(fields[inventory::kDateCompiled]));
    } catch (const ReportError& error) {
        throw ReportError(error.what() + adv61_messages::Where(path, format::kInventoryLine, inventory::kDateCompiled));
    }

    // The line right after the inventory line is the one that gives the document count.
    reader.ReadLine(line);
    SplitFields(line, fields);
    variables.Set(QStringLiteral("KolDoc"), Field(fields, format::kConvertedPackDocumentCount));
    reader.Close();
}

}  // namespace tovrin::adv61
