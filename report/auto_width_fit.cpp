/*
 * Keeps an auto-width text object from running into what lies to its right: the limit starts at
 * the right margin and drops to the left edge of any neighbour beside it, and fitting then shrinks
 * the font against the room between the object's left edge and that limit.
 */
#include "report/auto_width_fit.h"

#include <algorithm>

namespace tovrin::report {

namespace {

constexpr double kSideMargins = 4;  // 2 units on each side
constexpr double kSmallestPoints = 6;
constexpr double kPointStep = 0.5;
constexpr double kTolerance = 1e-6;

// The left edge of `other` when it lies to the right of `object` and shares part of its height.
std::optional<double> LeftEdgeBeside(const TemplateObject& other, const TextObject& object)
{
    const QRectF& own = object.rect;
    QRectF rect;
    if (const auto* text = std::get_if<TextObject>(&other)) {
        if (text->name == object.name)
            return std::nullopt;
        rect = text->rect;
    } else if (const auto* rectangle = std::get_if<RectangleObject>(&other)) {
        rect = rectangle->rect;
    } else if (const auto* line = std::get_if<LineObject>(&other)) {
        rect = QRectF(line->x, line->y, line->length, 0);
    }
    // A flat shape such as a line narrows the object only when strictly inside its height; a text
    // with the object's own name is taken as the object itself.
    const bool sharesHeight = rect.height() > 0 ? rect.top() < own.bottom() && rect.bottom() > own.top()
                                                : rect.top() > own.top() && rect.top() < own.bottom();
    if (!sharesHeight || rect.left() <= own.left())
        return std::nullopt;
    return rect.left();
}

double WidestLine(const FontStyle& font, const QStringList& paragraphs, TextMeasurer& measurer)
{
    double widest = 0;
    for (const QString& paragraph : paragraphs)
        widest = std::max(widest, measurer.Width(font, paragraph));
    return widest;
}

}  // namespace

double AutoWidthLimit(const ReportTemplate& form, const TextObject& object)
{
    double limit = form.pageSize.width() - form.marginRight;
    for (const TemplateObject& other : form.objects) {
        if (const std::optional<double> left = LeftEdgeBeside(other, object))
            limit = std::min(limit, *left);
    }
    return limit;
}

TextObject FitAutoWidth(const TextObject& object, const QStringList& paragraphs, double limit, TextMeasurer& measurer)
{
    const double room = limit - object.rect.left();
    TextObject fitted = object;
    // Example: with 200 units of room and a widest line of 210 at 10 points, 200 at 9.5 and 190 at
    // 9, the loop stops at 9, since 190 + 4 fits.
    for (double points = object.font.points; points >= kSmallestPoints - kTolerance; points -= kPointStep) {
        fitted.font.points = points;
        if (WidestLine(fitted.font, paragraphs, measurer) + kSideMargins <= room + kTolerance)
            return fitted;
    }
    // A size already under 6 points skips the loop and is kept; the width never falls below the
    // side margins, even when the limit lies left of the object.
    fitted.font.points = std::min(object.font.points, kSmallestPoints);
    fitted.autoWidth = false;
    fitted.rect.setWidth(std::max(room, kSideMargins));
    return fitted;
}

}  // namespace tovrin::report
