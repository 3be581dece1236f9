/*
 * Connects the builder to the user interface. PrepareReport builds with a fresh TextMeasurer; an
 * undefined name is shown in an error box and an empty report is returned. ShowPreparedReport
 * ignores an empty report, so a failed build opens no preview. Otherwise it hands the report to a
 * PreviewWindow, shows the warnings there and runs it.
 */
#include "report_engine.h"

#include "message_boxes.h"
#include "preview_window.h"
#include "report_builder.h"
#include "text_measurer.h"
#include "undefined_name_error.h"

namespace tovrin::report {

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

void ShowPreparedReport(QWidget* parent, PreparedReport report, const std::vector<ReportWarning>& warnings,
                        PreviewSettings& settings, const QString& programDir)
{
    if (report.pages.empty())
        return;
    PreviewWindow window(std::move(report), settings, programDir, parent);
    window.ShowWarnings(warnings);
    window.exec();
}

}  // namespace tovrin::report
