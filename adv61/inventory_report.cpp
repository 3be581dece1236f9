/*
 * Builds the inventory pages in a fixed order. Variables are read from the converted file first.
 * The company table's first record and those variables then feed one expression resolver. The
 * template then goes through the caller's page builder or, when none is given, the plain engine
 * with a fresh text measurer.
 */
#include "adv61/inventory_report.h"

#include "adv61/adv61_template.h"
#include "adv61/company_table_fields.h"
#include "adv61/inventory_variables.h"
#include "company_table/company_table.h"
#include "report/report_builder.h"
#include "report/text_measurer.h"
#include "settings/program_folder_files.h"

namespace tovrin::adv61 {

using namespace report;

PreparedReport BuildInventory(const std::string& programDir, const std::string& convertedFile, VariableStore& variables,
                              std::vector<ReportWarning>& warnings, const PageBuilder& build)
{
    // Kept outside the try so that errors of the converted file itself pass through unwrapped.
    SetInventoryVariables(convertedFile, variables);
    try {
        // The field reader captures `table` by reference, so the pages must be built inside this
        // scope.
        const CompanyTable table = ReadFirstRecord(CompanyTablePath(programDir));
        const ExpressionResolver resolver(variables,
                                          CompanyTableFields(table, QString::fromLatin1(kCompanyTableComponent)));
        PreparedReport pages;
        if (build) {
            pages = build(Adv61Template(), resolver, warnings);
        } else {
            TextMeasurer measurer;
            pages = BuildReport(Adv61Template(), resolver, measurer, warnings);
        }
        return pages;
    } catch (const std::exception& error) {
        // Any std::exception from the table, the resolver or the engine becomes an
        // InventoryTableError that keeps only its text.
        throw InventoryTableError(error.what());
    }
}

}  // namespace tovrin::adv61
