#pragma once

#include "report/font_style.h"
#include "report/text_measurer.h"

#include <QString>
#include <QStringList>

namespace tovrin::report {

// Breaks one paragraph into lines no wider than `width`: at the last space that fits, or
// inside a word wider than the whole width. A line holding a single word may run `slack`
// further before that word is broken. The space at a break is dropped. An empty paragraph
// is one empty line.
QStringList WrapParagraph(const QString& paragraph, double width, double slack, const FontStyle& font,
                          TextMeasurer& measurer);

}  // namespace tovrin::report
