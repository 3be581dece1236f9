#pragma once

#include "report/display_list.h"

class QPaintDevice;
class QPainter;

namespace tovrin::report {

// Device pixels per layout unit, from the device's own resolution (printer, PDF, image).
double PixelsPerUnit(const QPaintDevice& device);

// The one routine that paints a prepared page on any device: the page's corner at the
// painter's origin, `pixelsPerUnit` painter pixels per layout unit. Fonts keep their physical
// size: a point is 1/72 inch of the page at that scale.
void PaintPage(QPainter& painter, const PreparedPage& page, double pixelsPerUnit);

}  // namespace tovrin::report
