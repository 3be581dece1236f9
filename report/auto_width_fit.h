#pragma once

#include "report/report_template.h"
#include "report/text_measurer.h"

#include <QStringList>

namespace tovrin::report {

// How far right an auto-width object of `form` may print: up to the left edge of the nearest
// object to its right that shares part of its height, and never past the right margin.
double AutoWidthLimit(const ReportTemplate& form, const TextObject& object);

// The object as it is to be laid out with `paragraphs` (its expressions replaced) so that
// nothing runs past `limit`: unchanged when its widest line fits; otherwise set smaller, half a
// point at a time down to 6 points, until the line fits; otherwise wrapped at 6 points to the
// room it has, losing the lines that do not fit its height.
TextObject FitAutoWidth(const TextObject& object, const QStringList& paragraphs, double limit, TextMeasurer& measurer);

}  // namespace tovrin::report
