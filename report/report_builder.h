#pragma once

#include "report/display_list.h"
#include "report/expression_resolver.h"
#include "report/report_template.h"
#include "report/report_warning.h"
#include "report/text_measurer.h"
#include <vector>

namespace tovrin::report {

// Builds the prepared pages from a template: every object once, on one page, at its stored
// place, expressions replaced by their values. The template is not changed. An auto-width
// text stops short of its right-hand neighbours and the margin (FitAutoWidth). Each text that
// could not be printed whole, even in the smallest size, adds a warning. Throws
// UndefinedNameError for a name nobody knows; errors of the data components pass through.
PreparedReport BuildReport(const ReportTemplate& reportTemplate, const ExpressionResolver& resolver,
                           TextMeasurer& measurer, std::vector<ReportWarning>& warnings);

// One stored line with each [name] replaced in place by its value; text outside brackets
// stays as stored. In a zero-hidden object a numeric zero becomes nothing.
QString SubstituteExpressions(const QString& line, const TextObject& object, const QString& reportName,
                              const ExpressionResolver& resolver);

}  // namespace tovrin::report
