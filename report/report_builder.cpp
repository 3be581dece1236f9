/*
 * Turns a template into a prepared report of exactly one page. BuildReport walks the template's
 * objects in order. For a text, every stored line first passes through SubstituteExpressions; an
 * auto-width text is refitted on a copy, and LayOutTextObject appends the drawn items to the page.
 * When that layout returns false, a warning is added. Rectangles and lines become drawn items
 * directly.
 */
#include "report/report_builder.h"

#include "report/auto_width_fit.h"
#include "report/text_object_layout.h"
#include "report/undefined_name_error.h"

namespace tovrin::report {

QString SubstituteExpressions(const QString& line, const TextObject& object, const QString& reportName,
                              const ExpressionResolver& resolver)
{
    QString result;
    qsizetype from = 0;
    // For example, "Sum [A] rub" with A resolving to "5" gives "Sum 5 rub".
    while (from < line.size()) {
        const qsizetype open = line.indexOf(QLatin1Char('['), from);
        const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char(']'), open + 1);
        // A '[' with no ']' after it ends the scan, and the rest, bracket included, is copied as
        // stored, so "a [b" stays "a [b".
        if (close < 0)
            break;
        result += line.mid(from, open - from);
        const QString name = line.mid(open + 1, close - open - 1);
        const std::optional<ReportValue> value = resolver.Resolve(name);
        if (!value)
            throw UndefinedNameError(reportName, object.name, object.lines, name);
        // In a zero-hidden object, a value whose number is 0 adds nothing; a text-only value is
        // always added.
        if (!(object.zeroHidden && value->IsZeroNumber()))
            result += value->text;
        from = close + 1;
    }
    result += line.mid(from);
    return result;
}

PreparedReport BuildReport(const ReportTemplate& reportTemplate, const ExpressionResolver& resolver,
                           TextMeasurer& measurer, std::vector<ReportWarning>& warnings)
{
    PreparedPage page{reportTemplate.pageSize, {}};
    for (const TemplateObject& object : reportTemplate.objects) {
        if (const auto* text = std::get_if<TextObject>(&object)) {
            QStringList paragraphs;
            for (const QString& line : text->lines)
                paragraphs << SubstituteExpressions(line, *text, reportTemplate.name, resolver);
            // The template's object is never changed; fitting works on a copy.
            const TextObject laidOut = text->autoWidth
                ? FitAutoWidth(*text, paragraphs, AutoWidthLimit(reportTemplate, *text), measurer)
                : *text;
            if (!LayOutTextObject(laidOut, paragraphs, measurer, page.items))
                warnings.push_back({text->name, paragraphs.join(QLatin1Char(' ')), text->label});
        } else if (const auto* rectangle = std::get_if<RectangleObject>(&object)) {
            // Rectangles always get a pen width of 1.
            page.items.push_back(DrawnRectangle{rectangle->rect, 1});
        } else if (const auto* line = std::get_if<LineObject>(&object)) {
            // Always horizontal: from (x, y) to (x + length, y).
            page.items.push_back(DrawnLine{QLineF(line->x, line->y, line->x + line->length, line->y), line->width});
        }
    }
    PreparedReport report;
    report.pages.push_back(std::move(page));
    return report;
}

}  // namespace tovrin::report
