/*
 * Measures text with QFontMetricsF bound to a 1×1 image set to the reference density, converting
 * reference pixels to layout units. One metrics object is cached per FontStyle, so repeated
 * queries for a style reuse it.
 */
#include "report/text_measurer.h"

#include "report/layout_units.h"
#include "report/report_font.h"

namespace tovrin::report {

namespace {
// 7200 dpi: 100 reference pixels per point, so hinting and rounding vanish in the division.
constexpr int kReferenceDotsPerMetre = 283465;  // rounds to exactly 7200 dpi
constexpr double kReferencePixelsPerPoint = 100.0;
// At 100 pixels per point, 1500 reference pixels are 15 points, scaled by kUnitsPerPoint.
constexpr double kUnitsPerReferencePixel = kUnitsPerPoint / kReferencePixelsPerPoint;
}  // namespace

TextMeasurer::TextMeasurer() : reference_(1, 1, QImage::Format_RGB32)
{
    reference_.setDotsPerMeterX(kReferenceDotsPerMetre);
    reference_.setDotsPerMeterY(kReferenceDotsPerMetre);
}

const QFontMetricsF& TextMeasurer::Metrics(const FontStyle& font)
{
    auto it = metrics_.find(font);
    if (it == metrics_.end())
        it = metrics_.emplace(font, QFontMetricsF(ReportFont(font, font.points), &reference_)).first;
    return it->second;
}

double TextMeasurer::Width(const FontStyle& font, const QString& text)
{
    return Metrics(font).horizontalAdvance(text) * kUnitsPerReferencePixel;
}

double TextMeasurer::Ascent(const FontStyle& font) { return Metrics(font).ascent() * kUnitsPerReferencePixel; }

double TextMeasurer::LineHeight(const FontStyle& font) { return Metrics(font).height() * kUnitsPerReferencePixel; }

}  // namespace tovrin::report
