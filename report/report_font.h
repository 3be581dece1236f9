#pragma once

#include "font_spec.h"

#include <QFont>

namespace tovrin::report {

// The Qt font for `spec` at `pointSize` (which callers scale to their device). Hinting is off
// so that advances on every device follow the outlines the layout was measured with.
QFont ReportFont(const FontSpec& spec, double pointSize);

}  // namespace tovrin::report
