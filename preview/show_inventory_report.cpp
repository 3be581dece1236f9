#include "preview/show_inventory_report.h"

#include "report/adv61_template.h"
#include "conversion/program_folder_files.h"
#include "conversion/company_table.h"
#include "report/company_table_fields.h"
#include "conversion/conversion_job.h"
#include "report/expression_resolver.h"
#include "report/inventory_variables.h"
#include "widgets/message_boxes.h"
#include "preview/report_engine.h"
#include "report/report_session.h"

namespace tovrin {

void ShowInventoryReport(ConversionJob& job, QWidget* parent, report::ReportSession& session)
{
    using namespace report;
    SetInventoryVariables(job, session.variables);

    CompanyTable table;
    table.SetFolder(CompanyTableFolder(job.ProgramDir));
    try {
        table.Open();
        table.SetTranslate(true);
        table.Refresh();
        const ExpressionResolver resolver(session.variables,
                                          CompanyTableFields(table, QString::fromLatin1(kCompanyTableComponent)));
        std::vector<ReportWarning> warnings;
        PreparedReport prepared = PrepareReport(parent, Adv61Template(), resolver, warnings);
        ShowPreparedReport(parent, std::move(prepared), warnings, session.preview,
                           QString::fromStdString(job.ProgramDir), QString::fromStdString(job.TargetPath()));
        table.Close();
    } catch (...) {
        ui::ShowPlainMessage(parent, QStringLiteral("Установите программу Tovrin в папку с Велтой."));
    }
}

void ShowInventoryReport(ConversionJob& job, QWidget* parent)
{
    report::ReportSession session;
    ShowInventoryReport(job, parent, session);
}

}  // namespace tovrin
