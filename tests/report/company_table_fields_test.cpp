#include "conversion/company_table.h"
#include "report/company_table_fields.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tovrin::report {
namespace {

// Numeric table fields carry their number, so that a hidden zero can disappear; character
// fields stay text even when they read as "0".
TEST(CompanyTableFields, NumericFieldsCarryTheirNumber)
{
    test::TempFolder folder;
    std::string bytes = test::DbfBytes({{{"REG_PF", 14}, {"INN", 12}}, {{"             0", "0"}}, {}});
    bytes[32 + 11] = 'N';  // REG_PF numeric
    folder.Write("FIRMA.DBF", bytes);
    CompanyTable table;
    table.SetFolder(folder.Path());
    table.Open();
    const FieldReader read = CompanyTableFields(table, kCompanyTableComponent);

    const auto regPf = read("adsfirma", "reg_pf");
    ASSERT_TRUE(regPf);
    EXPECT_TRUE(regPf->IsZeroNumber());
    const auto inn = read("AdsFirma", "INN");
    ASSERT_TRUE(inn);
    EXPECT_EQ(inn->text, "0");
    EXPECT_FALSE(inn->IsZeroNumber());
    EXPECT_FALSE(read("Other", "INN"));
}

}  // namespace
}  // namespace tovrin::report
