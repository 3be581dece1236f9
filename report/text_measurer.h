#pragma once

#include "report/font_style.h"

#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <map>

namespace tovrin::report {

// Text metrics in layout units, independent of any screen or printer: fonts are measured on
// a fixed high-resolution reference so that every device gets the same layout.
class TextMeasurer {
public:
    TextMeasurer();

    double Width(const FontStyle& font, const QString& text);
    double Ascent(const FontStyle& font);
    double LineHeight(const FontStyle& font);  // ascent + descent

private:
    const QFontMetricsF& Metrics(const FontStyle& font);

    QImage reference_;
    std::map<FontStyle, QFontMetricsF> metrics_;
};

}  // namespace tovrin::report
