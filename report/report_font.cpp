/*
 * Builds an Arial QFont at the given point size, taking bold and underline from the style.
 */
#include "report/report_font.h"

namespace tovrin::report {

QFont ReportFont(const FontStyle& style, double pointSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace tovrin::report
