#include "report_font.h"

namespace tovrin::report {

QFont ReportFont(const FontSpec& spec, double pointSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace tovrin::report
