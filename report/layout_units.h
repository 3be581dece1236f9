#pragma once

#include <QSizeF>

namespace tovrin::report {

// The report's layout unit is 1.015/93 inch; at zoom 100 % one unit is one screen pixel.
inline constexpr double kUnitsPerInch = 93.0 / 1.015;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kUnitsPerPoint = kUnitsPerInch / kPointsPerInch;

// The bounds a report file (template or prepared report) may give: positions and sizes in
// units, type sizes in points. Far beyond any page, they keep the arithmetic finite.
inline constexpr double kMaxPosition = 100000;
inline constexpr double kMaxPoints = 1000;

inline constexpr double MillimetresToUnits(double mm) { return mm / 25.4 * kUnitsPerInch; }

// A4 portrait, 210 x 297 mm.
inline QSizeF A4PageSize() { return {MillimetresToUnits(210.0), MillimetresToUnits(297.0)}; }

}  // namespace tovrin::report
