#include "write_inventory_pdf.h"

#include "adv61_template.h"
#include "company_table.h"
#include "company_table_fields.h"
#include "conversion_job.h"
#include "expression_resolver.h"
#include "inventory_variables.h"
#include "pdf_output.h"
#include "report_builder.h"
#include "text_measurer.h"

namespace tovrin {

void WriteInventoryPdf(const ConversionJob& job, const std::string& pdfPath)
{
    using namespace report;
    VariableStore variables;
    SetInventoryVariables(job, variables);

    CompanyTable table;
    table.SetFolder(CompanyTableFolder(job.ProgramDir));
    table.Open();
    table.SetTranslate(true);
    table.Refresh();
    TextMeasurer measurer;
    const ExpressionResolver resolver(variables, CompanyTableFields(table, QString::fromLatin1(kCompanyTableComponent)));
    const PreparedReport prepared = BuildReport(Adv61Template(), resolver, measurer);
    table.Close();
    WritePdf(prepared, pdfPath);
}

}  // namespace tovrin
