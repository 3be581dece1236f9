/*
 * Writes a table model out as semicolon-separated text: the header row, then each row's
 * kExportRole values in the model's row order, each line ended by CR LF. The whole text is then
 * handed to OutputFile, which writes and commits it.
 */
#include "pack_view/persons_csv.h"

#include "files/output_file.h"
#include "pack_view/persons_model.h"

#include <QAbstractItemModel>

namespace tovrin::pack_view {

namespace {

void Field(std::string& text, const QString& value)
{
    std::string bytes = value.toStdString();
    // A field holding a semicolon, a quote, a CR or an LF is wrapped in quotes, with its quotes
    // doubled: a"b becomes "a""b". Any other field is written as it stands.
    if (bytes.find_first_of(";\"\r\n") != std::string::npos) {
        std::string quoted = "\"";
        for (const char c : bytes)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        bytes = quoted + "\"";
    }
    text += bytes;
}

}  // namespace

std::string PersonsCsv(const QAbstractItemModel& table)
{
    // The UTF-8 byte-order mark.
    std::string text = "\xEF\xBB\xBF";
    const int columns = table.columnCount();
    for (int c = 0; c < columns; ++c) {
        text += c == 0 ? "" : ";";
        Field(text, table.headerData(c, Qt::Horizontal).toString());
    }
    text += "\r\n";
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            text += c == 0 ? "" : ";";
            Field(text, table.index(r, c).data(kExportRole).toString());
        }
        text += "\r\n";
    }
    return text;
}

void WriteCsv(const std::string& path, const std::string& text, bool replace, const SystemCalls& sys)
{
    OutputFile file(path, true, sys, replace ? Existing::Replace : Existing::Keep);
    file.Write(text.data(), text.size());
    // Commit comes only after the whole text has been written.
    file.Commit();
}

}  // namespace tovrin::pack_view
