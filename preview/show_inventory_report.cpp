/*
 * Builds the inventory report from the converted file and the program directory's table, then
 * opens it in the preview using the session's variables and zoom settings. A table error while
 * building, or any standard exception while showing, ends in one plain message box with the
 * error's text as its detail, and the function returns. The overload without a session makes a
 * fresh one, so nothing set during that call carries over.
 */
#include "preview/show_inventory_report.h"

#include "adv61/inventory_report.h"
#include "preview/preview_messages.h"
#include "preview/report_engine.h"
#include "preview/report_session.h"
#include "widgets/message_boxes.h"

namespace tovrin::preview {

void ShowInventoryReport(const std::string& programDir, const std::string& convertedFile, QWidget* parent,
                         ReportSession& session)
{
    using namespace report;
    using namespace adv61;
    // Binds `parent` into PrepareReport; BuildInventory supplies the form, resolver and warnings
    // when it calls the builder.
    const PageBuilder buildWithErrorBox = [parent](const ReportTemplate& form, const ExpressionResolver& resolver,
                                                   std::vector<ReportWarning>& warnings) {
        return PrepareReport(parent, form, resolver, warnings);
    };
    std::vector<ReportWarning> warnings;
    PreparedReport prepared;
    try {
        prepared = BuildInventory(programDir, convertedFile, session.variables, warnings, buildWithErrorBox);
    } catch (const InventoryTableError& error) {
        ui::ShowPlainMessage(parent, preview_messages::InstallBesideVelta(), QString::fromUtf8(error.what()));
        return;
    }
    try {
        ShowPreparedReport(parent, std::move(prepared), warnings, session.preview, QString::fromStdString(programDir),
                           convertedFile);
    } catch (const std::exception& error) {
        ui::ShowPlainMessage(parent, preview_messages::InstallBesideVelta(), QString::fromUtf8(error.what()));
    }
}

void ShowInventoryReport(const std::string& programDir, const std::string& convertedFile, QWidget* parent)
{
    ReportSession session;
    ShowInventoryReport(programDir, convertedFile, parent, session);
}

}  // namespace tovrin::preview
