#pragma once

#include "preview/preview_settings.h"
#include "report/display_list.h"
#include "report/expression_resolver.h"
#include "report/report_template.h"
#include "report/report_warning.h"

#include <QString>

class QWidget;

namespace tovrin::preview {

// Builds the pages, adding to `warnings` the texts that could not be printed whole. A name
// that is neither a field nor a variable stops the build with the engine's error box and
// gives no pages; other errors pass to the caller.
report::PreparedReport PrepareReport(QWidget* parent, const report::ReportTemplate& reportTemplate,
                                     const report::ExpressionResolver& resolver,
                                     std::vector<report::ReportWarning>& warnings);

// Shows the pages in the modal preview window, the build's warnings in its status strip, and
// returns when it closes; with no pages it shows nothing. The editor button starts
// Kravel.exe of `programDir`; `documentPath` is the converted file, beside which a PDF is
// offered when no printer is installed.
void ShowPreparedReport(QWidget* parent, report::PreparedReport report,
                        const std::vector<report::ReportWarning>& warnings, PreviewSettings& settings,
                        const QString& programDir, const std::string& documentPath = {});

}  // namespace tovrin::preview
