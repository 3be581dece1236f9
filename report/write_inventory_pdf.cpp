/*
 * Fills the inventory from job variables and company table fields, writes it as a PDF and returns
 * the build's warnings as UTF-8 strings.
 */
#include "report/write_inventory_pdf.h"

#include "report/adv61_template.h"
#include "conversion/program_folder_files.h"
#include "conversion/company_table.h"
#include "report/company_table_fields.h"
#include "conversion/conversion_job.h"
#include "report/expression_resolver.h"
#include "report/inventory_variables.h"
#include "report/pdf_output.h"
#include "report/report_builder.h"
#include "report/text_measurer.h"

namespace tovrin {

std::vector<std::string> WriteInventoryPdf(const ConversionJob& job, const std::string& pdfPath)
{
    using namespace report;
    VariableStore variables;
    SetInventoryVariables(job, variables);

    CompanyTable table;
    table.SetFolder(CompanyTableFolder(job.ProgramDir));
    table.Open();
    table.SetTranslate(true);
    // The table is opened, set to translate and refreshed before the resolver reads fields. It is
    // closed only after BuildReport, which resolves expressions through it.
    table.Refresh();
    TextMeasurer measurer;
    const ExpressionResolver resolver(variables, CompanyTableFields(table, QString::fromLatin1(kCompanyTableComponent)));
    std::vector<ReportWarning> warnings;
    const PreparedReport prepared = BuildReport(Adv61Template(), resolver, measurer, warnings);
    table.Close();
    // The PDF is written from the prepared pages alone, after the table is closed.
    WritePdf(prepared, pdfPath);
    std::vector<std::string> texts;
    for (const ReportWarning& warning : warnings)
        texts.push_back(warning.Text().toStdString());
    return texts;
}

}  // namespace tovrin
