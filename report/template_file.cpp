/*
 * Reads a report template from JSON. LoadReportTemplate reads the file and ParseReportTemplate
 * parses it, turning any Refusal into a ReportError that names the source. TemplateFromJson checks
 * the root's keys, the format and the version, converts the page size from millimetres into layout
 * units and keeps the margins as stored numbers. Each object is then read through TemplateMembers,
 * which does the lookups, range checks and refusals. Unknown keys are refused at every level
 * through OnlyKeys, and object names must be unique regardless of letter case.
 */
#include "report/template_file.h"

#include "report/json_parse_reason.h"
#include "report/layout_units.h"
#include "report/report_error.h"
#include "report/report_messages.h"
#include "report/report_refusal.h"
#include "report/template_members.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <set>

namespace tovrin::report {

namespace {

const QString kFormat = QStringLiteral("tovrin-report-template");
constexpr int kVersion = 1;
// Pen widths in a template are limited to 100, tighter than the 1000 a prepared-report file
// accepts.
constexpr double kMaxPen = 100;

QRectF Rect(const TemplateMembers& members)
{
    // Template positions start at 0; unlike prepared-report positions, they cannot be negative.
    return {members.Number("x", 0, kMaxPosition), members.Number("y", 0, kMaxPosition),
            members.Number("width", 0, kMaxPosition), members.Number("height", 0, kMaxPosition)};
}

TextObject TextFromJson(const TemplateMembers& members, const QString& name)
{
    members.OnlyKeys({"kind", "name", "x", "y", "width", "height", "points", "style", "horizontal", "vertical",
                      "framed", "autoWidth", "zeroHidden", "lines", "label"});
    TextObject text;
    text.name = name;
    text.rect = Rect(members);
    // The style's index decides the font: 1 is bold, 2 is underline, so a style is never both at
    // once.
    const int style = members.Choice("style", {"regular", "bold", "underline"}, 0);
    text.font = FontStyle{members.Number("points", 1, kMaxPoints), style == 1, style == 2};
    // The index is cast to the enum, so the order of these strings has to match the order of the
    // enum's values.
    text.horizontal = HorizontalAlignment(members.Choice("horizontal", {"left", "right", "centre", "justified"}));
    text.vertical = VerticalAlignment(members.Choice("vertical", {"top", "middle", "bottom"}));
    text.framed = members.OptionalFlag("framed");
    text.autoWidth = members.OptionalFlag("autoWidth");
    text.zeroHidden = members.OptionalFlag("zeroHidden");
    text.lines = members.Lines("lines");
    text.label = members.OptionalText("label");
    return text;
}

TemplateObject ObjectFromJson(const TemplateMembers& members, const QString& name)
{
    // Choice returns the index in this list: 0 text, 1 rectangle, and any other index is a line.
    switch (members.Choice("kind", {"text", "rectangle", "line"})) {
    case 0:
        return TextFromJson(members, name);
    case 1:
        members.OnlyKeys({"kind", "name", "x", "y", "width", "height"});
        return RectangleObject{name, Rect(members)};
    default:
        members.OnlyKeys({"kind", "name", "x", "y", "length", "pen"});
        return LineObject{name, members.Number("x", 0, kMaxPosition), members.Number("y", 0, kMaxPosition),
                          members.Number("length", 0, kMaxPosition), members.Number("pen", 0, kMaxPen)};
    }
}

std::vector<TemplateObject> ObjectsFromJson(const QJsonValue& value)
{
    if (!value.isArray())
        throw Refusal{report_messages::ObjectsNotArray()};
    std::vector<TemplateObject> objects;
    std::set<QString> names;
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // Labels such as "objects[3]" let refusals point at the entry.
        const QString where = QStringLiteral("objects[%1]").arg(i);
        if (!array[i].isObject())
            throw Refusal{report_messages::ObjectExpected(where)};
        const TemplateMembers members(array[i].toObject(), where);
        const QString name = members.Text("name");
        // Names are compared in lower case, so "Total" after "total" is refused as a duplicate.
        if (!names.insert(name.toLower()).second)
            members.Refuse("name", report_messages::ExpectedUniqueName());
        objects.push_back(
            ObjectFromJson(TemplateMembers(array[i].toObject(), QStringLiteral("%1 (%2)").arg(where, name)), name));
    }
    return objects;
}

ReportTemplate TemplateFromJson(const QJsonObject& root)
{
    const TemplateMembers top(root, report_messages::RootName());
    top.OnlyKeys({"format", "version", "name", "page", "objects"});
    if (top.Text("format") != kFormat)
        top.Refuse("format", QStringLiteral("\"%1\"").arg(kFormat));
    // The version is read as a bounded number and then compared with 1.
    if (top.Number("version", 0, kMaxPosition) != kVersion)
        top.Refuse("version", QString::number(kVersion));
    ReportTemplate result;
    result.name = top.Text("name");
    // Checked here because TemplateMembers is built from an object.
    if (!root.value(QLatin1String("page")).isObject())
        top.Refuse("page", report_messages::ExpectedObject());
    const TemplateMembers page(root.value(QLatin1String("page")).toObject(), QStringLiteral("page"));
    page.OnlyKeys({"widthMm", "heightMm", "marginLeft", "marginTop", "marginRight", "marginBottom"});
    // Only the page size is converted from millimetres; the margins are kept as stored.
    result.pageSize = QSizeF(MillimetresToUnits(page.Number("widthMm", 1, kMaxPosition)),
                             MillimetresToUnits(page.Number("heightMm", 1, kMaxPosition)));
    result.marginLeft = page.Number("marginLeft", 0, kMaxPosition);
    result.marginTop = page.Number("marginTop", 0, kMaxPosition);
    result.marginRight = page.Number("marginRight", 0, kMaxPosition);
    result.marginBottom = page.Number("marginBottom", 0, kMaxPosition);
    result.objects = ObjectsFromJson(root.value(QLatin1String("objects")));
    return result;
}

}  // namespace

ReportTemplate ParseReportTemplate(const QByteArray& json, const QString& source)
{
    try {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        // Parse errors, a non-object document and content refusals all become the same
        // TemplateNotRead message.
        if (error.error != QJsonParseError::NoError)
            throw Refusal{JsonParseReason(error, json.size())};
        if (!document.isObject())
            throw Refusal{report_messages::NotJsonObject()};
        return TemplateFromJson(document.object());
    } catch (const Refusal& refusal) {
        throw ReportError(report_messages::TemplateNotRead(source, refusal.reason).toStdString());
    }
}

ReportTemplate LoadReportTemplate(const QString& path)
{
    QFile file(path);
    // In our own words: QFile's reason is the system's English text.
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(report_messages::TemplateNotRead(path,
                                                           file.exists() ? report_messages::TemplateFileUnreadable()
                                                                         : report_messages::TemplateFileMissing())
                              .toStdString());
    // readAll's result is parsed with the path as the source named in errors.
    return ParseReportTemplate(file.readAll(), path);
}

}  // namespace tovrin::report
