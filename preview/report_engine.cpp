#include "preview/report_engine.h"

#include "widgets/message_boxes.h"
#include "preview/preview_window.h"
#include "report/report_builder.h"
#include "report/text_measurer.h"
#include "report/undefined_name_error.h"

namespace tovrin::report {

PreparedReport PrepareReport(QWidget* parent, const ReportTemplate& reportTemplate, const ExpressionResolver& resolver)
{
    TextMeasurer measurer;
    try {
        return BuildReport(reportTemplate, resolver, measurer);
    } catch (const UndefinedNameError& error) {
        ui::ShowError(parent, error.BoxText());
        return {};
    }
}

void ShowPreparedReport(QWidget* parent, PreparedReport report, PreviewSettings& settings, const QString& programDir,
                        const QString& documentPath)
{
    if (report.pages.empty())
        return;
    PreviewWindow window(std::move(report), settings, programDir, parent);
    window.SetDocumentPath(documentPath);
    window.exec();
}

}  // namespace tovrin::report
