/*
 * Saves and loads the preview's prepared-report files as JSON. Saving turns each display item into
 * an object tagged by "kind", wraps the pages with a format tag and version, and writes the
 * compact text through OutputFile. Loading reads the file under a 64 MiB limit, parses it, and
 * rebuilds the pages with every number checked against a range. Malformed content throws Refusal
 * inside this file, and each public function turns Refusal and IoError into a ReportError that
 * names the path. The key names written by the ToJson overloads must match those read by the
 * *FromJson functions: a rectangle's pen width is "pen", a line's is "width".
 */
#include "report/prepared_report_file.h"

#include "report/json_parse_reason.h"
#include "report/json_value.h"
#include "report/layout_units.h"
#include "report/report_error.h"
#include "report/report_messages.h"
#include "report/report_refusal.h"

#include "files/io_error.h"
#include "files/output_file.h"
#include "files/regular_file.h"
#include "files/system_calls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace tovrin::report {

namespace {

// The loader checks the format tag first and then the version, so any other JSON document is
// reported as not a prepared report.
const QString kFormat = QStringLiteral("tovrin-prepared-report");
constexpr int kVersion = 1;
// Upper bound for line and rectangle pen widths on load.
constexpr double kMaxPen = 1000;
// A one-page report takes some 30 KB; far larger files are not read into memory.
constexpr off_t kMaxFileSize = off_t(64) << 20;

QJsonObject ToJson(const FontStyle& font)
{
    return {{"points", font.points}, {"bold", font.bold}, {"underline", font.underline}};
}

QJsonObject ToJson(const DrawnText& text)
{
    QJsonArray segments;
    for (const TextSegment& s : text.segments)
        segments.append(QJsonArray{s.start, s.length, s.x});
    return {{"kind", "text"},        {"text", text.text},         {"font", ToJson(text.font)}, {"top", text.top},
            {"height", text.height}, {"baseline", text.baseline}, {"segments", segments}};
}

QJsonObject ToJson(const DrawnLine& line)
{
    return {{"kind", "line"},       {"x1", line.line.x1()}, {"y1", line.line.y1()},
            {"x2", line.line.x2()}, {"y2", line.line.y2()}, {"width", line.width}};
}

QJsonObject ToJson(const DrawnRectangle& rectangle)
{
    const QRectF& r = rectangle.rect;
    return {{"kind", "rectangle"}, {"x", r.x()},           {"y", r.y()},
            {"width", r.width()},  {"height", r.height()}, {"pen", rectangle.width}};
}

QJsonValue Member(const QJsonObject& object, const char* name)
{
    // Only an absent key is refused; a present null is returned and is caught by the type checks
    // that follow.
    QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined())
        throw Refusal{report_messages::NoMember(QLatin1String(name))};
    return value;
}

QJsonObject Object(const QJsonValue& value, const char* what)
{
    if (!value.isObject())
        throw Refusal{report_messages::NotAnObject(QLatin1String(what))};
    return value.toObject();
}

QJsonArray Array(const QJsonValue& value, const char* what)
{
    if (!value.isArray())
        throw Refusal{report_messages::NotAnArray(QLatin1String(what))};
    return value.toArray();
}

double Number(const QJsonValue& value, const char* what, double low, double high)
{
    // An empty optional from NumberWithin becomes a refusal that names the member.
    const std::optional<double> number = NumberWithin(value, low, high);
    if (!number)
        throw Refusal{report_messages::BadValue(QLatin1String(what))};
    return *number;
}

double Number(const QJsonObject& object, const char* name, double low, double high)
{
    return Number(Member(object, name), name, low, high);
}

double Position(const QJsonObject& object, const char* name)
{
    return Number(object, name, -kMaxPosition, kMaxPosition);
}

bool Flag(const QJsonObject& object, const char* name)
{
    const QJsonValue value = Member(object, name);
    if (!value.isBool())
        throw Refusal{report_messages::BadValue(QLatin1String(name))};
    return value.toBool();
}

DrawnText TextFromJson(const QJsonObject& object)
{
    DrawnText text;
    const QJsonValue value = Member(object, "text");
    if (!value.isString())
        throw Refusal{report_messages::BadValue(QStringLiteral("text"))};
    text.text = value.toString();
    const QJsonObject font = Object(Member(object, "font"), "font");
    text.font = FontStyle{Number(font, "points", 0.1, kMaxPoints), Flag(font, "bold"), Flag(font, "underline")};
    text.top = Position(object, "top");
    text.height = Number(object, "height", 0, kMaxPosition);
    text.baseline = Position(object, "baseline");
    for (const auto& entry : Array(Member(object, "segments"), "segments")) {
        const QJsonArray triple = Array(entry, "segments");
        if (triple.size() != 3)
            throw Refusal{report_messages::BadValue(QStringLiteral("segments"))};
        // Start is limited to [0, size] and length to [0, size - start], so a segment cannot run
        // past the text. For example, with 10 characters and a start of 4, the length may be at
        // most 6.
        const double size = double(text.text.size());
        const int start = int(Number(triple[0], "segments", 0, size));
        const int length = int(Number(triple[1], "segments", 0, size - start));
        // Fractions are refused: a start of 2.5 becomes int 2, which no longer equals 2.5.
        if (double(start) != triple[0].toDouble() || double(length) != triple[1].toDouble())
            throw Refusal{report_messages::BadValue(QStringLiteral("segments"))};
        text.segments.push_back({start, length, Number(triple[2], "segments", -kMaxPosition, kMaxPosition)});
    }
    return text;
}

DisplayItem ItemFromJson(const QJsonObject& object)
{
    // A kind that is not a string reads as an empty string and ends in UnknownElementKind.
    const QString kind = Member(object, "kind").toString();
    if (kind == QLatin1String("text"))
        return TextFromJson(object);
    if (kind == QLatin1String("line"))
        return DrawnLine{
            QLineF(Position(object, "x1"), Position(object, "y1"), Position(object, "x2"), Position(object, "y2")),
            Number(object, "width", 0, kMaxPen)};
    if (kind == QLatin1String("rectangle"))
        return DrawnRectangle{QRectF(Position(object, "x"), Position(object, "y"),
                                     Number(object, "width", 0, kMaxPosition),
                                     Number(object, "height", 0, kMaxPosition)),
                              Number(object, "pen", 0, kMaxPen)};
    throw Refusal{report_messages::UnknownElementKind(kind)};
}

PreparedReport ReportFromJson(const QJsonDocument& document)
{
    if (!document.isObject() || document.object().value(QLatin1String("format")).toString() != kFormat)
        throw Refusal{report_messages::NotAPreparedReport()};
    const QJsonObject root = document.object();
    const QJsonValue version = Member(root, "version");
    // A version written as the string "1" is reported as not a number; any number other than 1 is
    // reported as unsupported.
    if (!version.isDouble())
        throw Refusal{report_messages::VersionNotANumber(JsonText(version), kVersion)};
    if (version.toDouble() != kVersion)
        throw Refusal{report_messages::VersionUnsupported(JsonText(version), kVersion)};
    PreparedReport report;
    for (const auto& pageValue : Array(Member(root, "pages"), "pages")) {
        const QJsonObject page = Object(pageValue, "pages");
        // Each page is at least one unit wide and high.
        const double width = Number(page, "width", 1, kMaxPosition);
        const double height = Number(page, "height", 1, kMaxPosition);
        PreparedPage prepared{QSizeF(width, height), {}};
        for (const auto& item : Array(Member(page, "items"), "items"))
            prepared.items.push_back(ItemFromJson(Object(item, "items")));
        report.pages.push_back(std::move(prepared));
    }
    // Refused here so that a loaded report always has a page, as WritePdf and ShowPreparedReport
    // expect.
    if (report.pages.empty())
        throw Refusal{report_messages::NoPages()};
    return report;
}

}  // namespace

void SavePreparedReport(const PreparedReport& report, const QString& path)
{
    QJsonArray pages;
    for (const PreparedPage& page : report.pages) {
        QJsonArray items;
        for (const DisplayItem& item : page.items)
            items.append(std::visit([](const auto& drawn) { return ToJson(drawn); }, item));
        pages.append(QJsonObject{{"width", page.size.width()}, {"height", page.size.height()}, {"items", items}});
    }
    const QJsonObject root{{"format", kFormat}, {"version", kVersion}, {"pages", pages}};

    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    try {
        OutputFile file(path.toStdString(), true, RealSystemCalls());
        file.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // Commit comes only after the whole text is written. An IoError from opening, writing or
        // committing is reported as ReportFileNotWritten.
        file.Commit();
    } catch (const IoError& error) {
        throw ReportError(report_messages::ReportFileNotWritten(path, QString::fromUtf8(error.what())).toStdString());
    }
}

namespace {
// The whole file; errors carry the system's reason.
QByteArray ReadReportFile(const QString& path)
{
    const std::string name = path.toStdString();
    const SystemCalls& sys = RealSystemCalls();
    // Opened through OpenRegularFile, whose errors carry the step's description for the message.
    const FileDescriptor file = OpenRegularFile(name, O_RDONLY, 0, sys, report_messages::OpeningReportFile());
    const int fd = file.get();
    struct stat info { };
    if (sys.Fstat(fd, &info) != 0)
        ThrowIoError(name, report_messages::ReadingReportFileProperties());
    // A file over the limit is refused from its fstat size before any of it is read.
    if (info.st_size > kMaxFileSize)
        throw IoError(EFBIG, name, report_messages::ReadingReportFile());
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = sys.Read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowIoError(name, report_messages::ReadingReportFile());
        if (got == 0)
            return bytes;
        // The limit is checked again on the bytes actually read, since they need not match the
        // size fstat gave.
        if (bytes.size() + got > kMaxFileSize)
            throw IoError(EFBIG, name, report_messages::ReadingReportFile());
        bytes.append(buffer, got);
    }
}
}  // namespace

PreparedReport LoadPreparedReport(const QString& path)
{
    QByteArray bytes;
    try {
        // Read failures become ReportFileNotOpened, while content refusals below become
        // FileNotOpened.
        bytes = ReadReportFile(path);
    } catch (const IoError& error) {
        throw ReportError(report_messages::ReportFileNotOpened(path, QString::fromUtf8(error.what())).toStdString());
    }
    try {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            throw Refusal{report_messages::NotAPreparedReport(JsonParseReason(error, bytes.size()))};
        return ReportFromJson(document);
    } catch (const Refusal& refusal) {
        throw ReportError(report_messages::FileNotOpened(path, refusal.reason).toStdString());
    }
}

}  // namespace tovrin::report
