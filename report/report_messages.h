#pragma once

#include <QString>
#include <QStringList>

#include <string>

// Every text of the report engine that a user can meet: why a template or a prepared
// report is not read, why a report is not written, the box of an undefined name.
namespace tovrin::report::report_messages {

// Templates.
QString TemplateNotRead(const QString& source, const QString& reason);
QString TemplateFileMissing();
QString TemplateFileUnreadable();
QString NotJsonObject();
QString ObjectsNotArray();
QString ObjectExpected(const QString& where);
QString MemberRefused(const QString& where, const QString& key, const QString& expected, const QString& written);
QString MemberMissing();
QString MemberWritten(const QString& json);
QString UnknownMember(const QString& where, const QString& key);
// What a member should hold.
QString ExpectedNumber(double low, double high);
QString ExpectedNonEmptyText();
QString ExpectedText();
QString ExpectedFlag();
QString ExpectedLines();
QString ExpectedOneOf(const QStringList& quoted);
QString ExpectedUniqueName();
QString ExpectedObject();
QString RootName();

// Prepared-report files.
QString NoMember(const QString& name);
QString NotAnObject(const QString& name);
QString NotAnArray(const QString& name);
QString BadValue(const QString& name);
QString UnknownElementKind(const QString& kind);
QString NotAPreparedReport();
QString NotAPreparedReport(const QString& reason);
QString VersionNotANumber(const QString& json, int expected);
QString VersionUnsupported(const QString& json, int expected);
QString NoPages();
QString ReportFileNotWritten(const QString& path, const QString& reason);
QString ReportFileNotOpened(const QString& path, const QString& reason);
QString FileNotOpened(const QString& path, const QString& reason);
std::string OpeningReportFile();
std::string ReadingReportFileProperties();
std::string ReadingReportFile();

// PDF.
std::string PdfNotWritten(const std::string& path);
std::string ReportWithoutPages(const std::string& path);
std::string FileNotWritten(const std::string& path, const std::string& reason);

// The engine's box for a name no variable has, one line an entry.
QStringList UndefinedName(const QString& reportName, const QString& objectName, const QStringList& storedLines,
                          const QString& name);

}  // namespace tovrin::report::report_messages
