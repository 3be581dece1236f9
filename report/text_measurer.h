#pragma once

#include "font_spec.h"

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

    double Width(const FontSpec& font, const QString& text);
    double Ascent(const FontSpec& font);
    double LineHeight(const FontSpec& font);  // ascent + descent

private:
    const QFontMetricsF& Metrics(const FontSpec& font);

    QImage reference_;
    std::map<FontSpec, QFontMetricsF> metrics_;
};

}  // namespace tovrin::report
