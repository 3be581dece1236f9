#pragma once

#include "report/display_list.h"
#include "report/template_object.h"
#include "report/text_measurer.h"

#include <QStringList>

#include <vector>

namespace tovrin::report {

// Lays out one text object whose expressions are already replaced (`paragraphs`, one per
// stored line) and appends its printed lines and frame to `items`.
//
// Inner margins are 2 units left and right and 1 at the top; lines follow each other at the
// font's height plus 2 units. A single word wider than the inner width may use the right
// margin before it is broken. A text whose lines reach below the object is set in smaller
// sizes of its font, half a point at a time down to 6 points, until it fits; what still
// reaches below at 6 points starts at the top and loses the lines that do not fit (never
// the first), so an over-long value cannot run into the objects underneath. An auto-width
// object keeps its size and prints every line whose baseline lies inside it.
//
// Returns false when lines were left out.
bool LayOutTextObject(const TextObject& object, const QStringList& paragraphs, TextMeasurer& measurer,
                      std::vector<DisplayItem>& items);

}  // namespace tovrin::report
