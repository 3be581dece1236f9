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
// margin before it is broken. A block taller than the object starts at the top, and lines
// whose baseline would fall below the object are not printed, so an over-long value cannot
// run into the objects underneath.
void LayOutTextObject(const TextObject& object, const QStringList& paragraphs, TextMeasurer& measurer,
                      std::vector<DisplayItem>& items);

}  // namespace tovrin::report
