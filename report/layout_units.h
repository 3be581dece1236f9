#pragma once

#include <QSizeF>

namespace tovrin::report {

// The report's layout unit is 1.015/93 inch; at zoom 100 % one unit is one screen pixel.
inline constexpr double kUnitsPerInch = 93.0 / 1.015;
inline constexpr double kUnitsPerPoint = kUnitsPerInch / 72.0;

inline constexpr double MillimetresToUnits(double mm) { return mm / 25.4 * kUnitsPerInch; }

// A4 portrait, 210 x 297 mm.
inline QSizeF A4PageSize() { return {MillimetresToUnits(210.0), MillimetresToUnits(297.0)}; }

}  // namespace tovrin::report
