/*
 * Sets the inventory variables, then opens the company table, builds the АДВ-6-1 report with a
 * resolver over the table and the variables, and closes the table; any std::exception inside the
 * try comes out as InventoryTableError with the same message.
 */
#include "report/inventory_report.h"

#include "company_table/company_table.h"
#include "files/program_folder_files.h"
#include "report/adv61_template.h"
#include "report/company_table_fields.h"
#include "report/inventory_variables.h"
#include "report/report_builder.h"
#include "report/text_measurer.h"

namespace tovrin::report {

PreparedReport BuildInventory(const std::string& programDir, const std::string& convertedFile, VariableStore& variables,
                              std::vector<ReportWarning>& warnings, const PageBuilder& build)
{
    // Called outside the try, so a failure reading the converted file passes out as it is rather
    // than as InventoryTableError.
    SetInventoryVariables(convertedFile, variables);
    try {
        CompanyTable table;
        table.SetFolder(CompanyTableFolder(programDir));
        table.Open();
        table.SetTranslate(true);
        table.Refresh();
        const ExpressionResolver resolver(variables,
                                          CompanyTableFields(table, QString::fromLatin1(kCompanyTableComponent)));
        PreparedReport pages;
        // A supplied builder is used in place of BuildReport and its own text measurer.
        if (build) {
            pages = build(Adv61Template(), resolver, warnings);
        } else {
            TextMeasurer measurer;
            pages = BuildReport(Adv61Template(), resolver, measurer, warnings);
        }
        table.Close();
        return pages;
    } catch (const std::exception& error) {
        throw InventoryTableError(error.what());
    }
}

}  // namespace tovrin::report
