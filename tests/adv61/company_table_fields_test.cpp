#include "adv61/company_table_fields.h"
#include "company_table/company_table.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace tovrin::adv61 {
namespace {

using namespace report;

// Numeric table fields carry their number, so that a hidden zero can disappear; character
// fields stay text even when they read as "0".
TEST(CompanyTableFields, NumericFieldsCarryTheirNumber)
{
    test::TempFolder folder;
    std::string bytes = test::DbfBytes({{{"REG_PF", 14}, {"INN", 12}}, {{"             0", "0"}}, {}});
    bytes[32 + 11] = 'N';  // REG_PF numeric
    folder.Write("FIRMA.DBF", bytes);
    const CompanyTable table = ReadFirstRecord(folder.Path() + "FIRMA.DBF");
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

// A numeric field prints as the number it holds, without the blanks that right-align it in
// the file; a character field prints as stored, leading blanks included.
TEST(CompanyTableFields, NumericFieldsPrintAsNumbersTextFieldsAsStored)
{
    test::TempFolder folder;
    std::string bytes = test::DbfBytes({{{"INN", 15}, {"REG_PF", 14}, {"KOEF", 10}, {"NAME", 12}, {"DOLJ", 12}},
                                        {{"     7701234567", "  087001012345", "      1.50", "  OOO Alfa", "   7"}},
                                        {}});
    bytes[32 + 11] = 'N';           // INN
    bytes[32 + 32 + 11] = 'N';      // REG_PF
    bytes[32 + 2 * 32 + 11] = 'F';  // KOEF
    folder.Write("FIRMA.DBF", bytes);
    const CompanyTable table = ReadFirstRecord(folder.Path() + "FIRMA.DBF");
    const FieldReader read = CompanyTableFields(table, kCompanyTableComponent);

    const struct {
        const char* field;
        QString printed;
        std::optional<double> number;
    } cases[] = {
        {"INN", "7701234567", 7701234567.0},  {"REG_PF", "87001012345", 87001012345.0}, {"KOEF", "1.5", 1.5},
        {"NAME", "  OOO Alfa", std::nullopt}, {"DOLJ", "   7", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = read("AdsFirma", c.field);
        ASSERT_TRUE(value) << c.field;
        EXPECT_EQ(value->text, c.printed) << c.field;
        EXPECT_EQ(value->number, c.number) << c.field;
    }
}

// The table is stored in code page 866; the form shows its text as it reads.
TEST(CompanyTableFields, TextFromCodePage866ShowsAsWritten)
{
    test::TempFolder folder;
    const std::string name = "  ООО \"Ёлка\" №1";
    folder.Write("FIRMA.DBF", test::DbfBytes({{{"NAME", 20}}, {{test::Cp866(name)}}, {}}));
    const CompanyTable table = ReadFirstRecord(folder.Path() + "FIRMA.DBF");
    const auto value = CompanyTableFields(table, kCompanyTableComponent)("AdsFirma", "NAME");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->text, QString::fromStdString(name));
}

}  // namespace
}  // namespace tovrin::adv61
