/*
 * Two steps of a preview. PrepareReport builds the pages with a fresh measurer and turns an
 * undefined name into an error box and an empty report. ShowPreparedReport then returns at once on
 * an empty report, so a failed build opens no window.
 */
#include "preview/report_engine.h"

#include "preview/preview_window.h"
#include "report/report_builder.h"
#include "report/text_measurer.h"
#include "report/undefined_name_error.h"
#include "widgets/message_boxes.h"

namespace tovrin::preview {

using namespace report;

PreparedReport PrepareReport(QWidget* parent, const ReportTemplate& reportTemplate, const ExpressionResolver& resolver,
                             std::vector<ReportWarning>& warnings)
{
    TextMeasurer measurer;
    try {
        return BuildReport(reportTemplate, resolver, measurer, warnings);
    } catch (const UndefinedNameError& error) {
        ui::ShowError(parent, error.BoxText());
        return {};
    }
}

// The window takes the moved pages; exec blocks until it closes, and zoom and scroll changes reach
// `settings` through the reference the window holds.
void ShowPreparedReport(QWidget* parent, PreparedReport report, const std::vector<ReportWarning>& warnings,
                        PreviewSettings& settings, const QString& programDir, const std::string& documentPath)
{
    if (report.pages.empty())
        return;
    PreviewWindow window(std::move(report), settings, programDir, parent);
    window.SetDocumentPath(documentPath);
    // Path and warnings are set before exec, so the note is already there when the window first
    // shows.
    window.ShowWarnings(warnings);
    window.exec();
}

}  // namespace tovrin::preview
