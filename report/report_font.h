#pragma once

#include "report/font_style.h"

#include <QFont>

namespace tovrin::report {

// The Qt font for `style` at `pointSize` (which callers scale to their device). Hinting is off
// so that advances on every device follow the outlines the layout was measured with.
QFont ReportFont(const FontStyle& style, double pointSize);

}  // namespace tovrin::report
