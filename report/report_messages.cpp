/*
 * Russian texts for every message the report engine can show, each built by filling placeholders
 * with QString::arg or by joining strings. The QString functions cover templates and
 * prepared-report files. The std::string ones serve IoError and ReportError, which carry
 * std::string.
 */
#include "report/report_messages.h"

namespace tovrin::report::report_messages {

// The reason filling %2 is one of the short texts below or a parse reason.
QString TemplateNotRead(const QString& source, const QString& reason)
{
    return QStringLiteral("Шаблон отчета %1 не прочитан: %2").arg(source, reason);
}
QString TemplateFileMissing() { return QStringLiteral("нет такого файла"); }
QString TemplateFileUnreadable() { return QStringLiteral("файл не открывается для чтения"); }
QString NotJsonObject() { return QStringLiteral("документ не является объектом JSON"); }
QString ObjectsNotArray() { return QStringLiteral("ключ \"objects\": ожидается массив объектов"); }
QString ObjectExpected(const QString& where) { return where + QStringLiteral(": ожидается объект"); }
QString MemberRefused(const QString& where, const QString& key, const QString& expected, const QString& written)
{
    // Composes where, key, what was expected and what was written (MemberMissing or
    // MemberWritten). For example: "objects[2] (Итог), ключ "points": ожидается число от 1 до 72,
    // ключа нет".
    return QStringLiteral("%1, ключ \"%2\": ожидается %3, %4").arg(where, key, expected, written);
}
QString MemberMissing() { return QStringLiteral("ключа нет"); }
QString MemberWritten(const QString& json) { return QStringLiteral("записано ") + json; }
QString UnknownMember(const QString& where, const QString& key)
{
    return QStringLiteral("%1, ключ \"%2\": такого ключа нет в описании шаблона").arg(where, key);
}
// ExpectedNumber(1, 72) gives "число от 1 до 72", with the numbers in arg's default double
// formatting.
QString ExpectedNumber(double low, double high) { return QStringLiteral("число от %1 до %2").arg(low).arg(high); }
QString ExpectedNonEmptyText() { return QStringLiteral("непустой текст"); }
QString ExpectedText() { return QStringLiteral("текст"); }
QString ExpectedFlag() { return QStringLiteral("true или false"); }
QString ExpectedLines() { return QStringLiteral("массив строк текста"); }
QString ExpectedOneOf(const QStringList& quoted)
{
    // The choices arrive already quoted and are joined with commas.
    return QStringLiteral("одно из: ") + quoted.join(QStringLiteral(", "));
}
QString ExpectedUniqueName() { return QStringLiteral("имя, которого нет у других объектов"); }
QString ExpectedObject() { return QStringLiteral("объект"); }
QString RootName() { return QStringLiteral("корень"); }

QString NoMember(const QString& name) { return QStringLiteral("нет элемента \"%1\"").arg(name); }
QString NotAnObject(const QString& name) { return QStringLiteral("\"%1\" не является объектом").arg(name); }
QString NotAnArray(const QString& name) { return QStringLiteral("\"%1\" не является массивом").arg(name); }
QString BadValue(const QString& name) { return QStringLiteral("недопустимое значение \"%1\"").arg(name); }
QString UnknownElementKind(const QString& kind) { return QStringLiteral("неизвестный вид элемента \"%1\"").arg(kind); }
QString NotAPreparedReport() { return QStringLiteral("это не файл подготовленного отчета"); }
// Joins the general sentence and the reason with a colon, for example a JSON parse reason.
QString NotAPreparedReport(const QString& reason) { return NotAPreparedReport() + QStringLiteral(": ") + reason; }
QString VersionNotANumber(const QString& json, int expected)
{
    // The version is shown as written in the file, as JSON text, next to the number expected.
    return QStringLiteral("номер версии записан не числом: %1 (ожидается число %2)").arg(json).arg(expected);
}
QString VersionUnsupported(const QString& json, int expected)
{
    return QStringLiteral("версия %1 не поддерживается (ожидается %2)").arg(json).arg(expected);
}
QString NoPages() { return QStringLiteral("в файле нет страниц"); }
QString ReportFileNotWritten(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось записать файл отчета %1: %2").arg(path, reason);
}
QString ReportFileNotOpened(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось открыть файл отчета %1: %2").arg(path, reason);
}
QString FileNotOpened(const QString& path, const QString& reason)
{
    return QStringLiteral("Файл %1 не открыт: %2").arg(path, reason);
}
// These three describe the file step that failed and go into IoError, whose message
// LoadPreparedReport passes on.
std::string OpeningReportFile() { return "открытие файла отчета"; }
std::string ReadingReportFileProperties() { return "чтение свойств файла отчета"; }
std::string ReadingReportFile() { return "чтение файла отчета"; }

// These build ReportError texts for WritePdf.
std::string PdfNotWritten(const std::string& path) { return "Не удалось записать PDF в файл " + path; }
std::string ReportWithoutPages(const std::string& path) { return "Отчет без страниц не записан в файл " + path; }
std::string FileNotWritten(const std::string& path, const std::string& reason)
{
    return "Не удалось записать файл " + path + ": " + reason;
}

QStringList UndefinedName(const QString& reportName, const QString& objectName, const QStringList& storedLines,
                          const QString& name)
{
    // Box lines in order: the heading, the object's stored lines, a blank line, the document and
    // the object, a blank line, then the undefined name in quotes.
    QStringList lines{QStringLiteral("Возникла ошибка при обработке выражения")};
    lines << storedLines << QString() << QStringLiteral("Документ: ") + reportName
          << QStringLiteral("Объект: ") + objectName << QString()
          << QStringLiteral("Переменная не определена: \"") + name + QLatin1Char('"');
    return lines;
}

}  // namespace tovrin::report::report_messages
