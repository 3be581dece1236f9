#pragma once

#include "report/display_list.h"
#include "report/expression_resolver.h"
#include "report/report_error.h"
#include "report/report_template.h"
#include "report/report_warning.h"
#include "report/variable_store.h"

#include <functional>
#include <string>
#include <vector>

namespace tovrin::adv61 {

// Turns the template into pages with the resolver's values, adding what it had to cut.
using PageBuilder = std::function<report::PreparedReport(
    const report::ReportTemplate&, const report::ExpressionResolver&, std::vector<report::ReportWarning>&)>;

// The company table or the engine failed; the text says why. The converted file's own
// errors (IoError, ReportError) are not wrapped.
class InventoryTableError : public report::ReportError {
public:
    using ReportError::ReportError;
};

// The one sequence that builds the АДВ-6-1 inventory, for the preview and for the PDF alike:
// the variables from lines 3 and 4 of `convertedFile`, then the company table of
// `programDir` opened with translation, then the pages. `build` defaults to the plain engine.
report::PreparedReport BuildInventory(const std::string& programDir, const std::string& convertedFile,
                                      report::VariableStore& variables, std::vector<report::ReportWarning>& warnings,
                                      const PageBuilder& build = {});

}  // namespace tovrin::adv61
