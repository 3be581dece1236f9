/*
 * Checks CompanyTableFields, the FieldReader built over the company table, and NumberText, which
 * reduces a stored numeric text to its shortest printed form. Each reader test writes a small
 * FIRMA.DBF into a temporary folder and patches column type bytes to make some columns numeric. It
 * then opens the table and reads fields by table and field name.
 */
#include "company_table/company_table.h"
#include "report/company_table_fields.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/temp_folder.h"

#include "report/number_text.h"

#include <gtest/gtest.h>

namespace tovrin::report {
namespace {

// Numeric table fields carry their number, so that a hidden zero can disappear; character
// fields stay text even when they read as "0".
TEST(CompanyTableFields, NumericFieldsCarryTheirNumber)
{
    test::TempFolder folder;
    std::string bytes = test::DbfBytes({{{"REG_PF", 14}, {"INN", 12}}, {{"             0", "0"}}, {}});
    // A DBF header is 32 bytes and each field descriptor is 32 more, with the type byte at offset
    // 11. So this marks the first field numeric.
    bytes[32 + 11] = 'N';  // REG_PF numeric
    folder.Write("FIRMA.DBF", bytes);
    CompanyTable table;
    table.SetFolder(folder.Path());
    table.Open();
    const FieldReader read = CompanyTableFields(table, kCompanyTableComponent);

    // Table and field names match whatever their case. An unknown table gives an empty result.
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
    // 32 + k * 32 + 11 is the type byte of field k, counted from 0. This makes INN and REG_PF
    // numeric and KOEF float.
    bytes[32 + 11] = 'N';           // INN
    bytes[32 + 32 + 11] = 'N';      // REG_PF
    bytes[32 + 2 * 32 + 11] = 'F';  // KOEF
    folder.Write("FIRMA.DBF", bytes);
    CompanyTable table;
    table.SetFolder(folder.Path());
    table.Open();
    const FieldReader read = CompanyTableFields(table, kCompanyTableComponent);

    const struct {
        const char* field;
        QString printed;
        std::optional<double> number;
    } cases[] = {
        {"INN", "7701234567", 7701234567.0},  {"REG_PF", "87001012345", 87001012345.0}, {"KOEF", "1.5", 1.5},
        {"NAME", "  OOO Alfa", std::nullopt}, {"DOLJ", "   7", std::nullopt},
    };
    // Numeric fields lose their padding and leading zeros and carry a double. Character fields
    // keep their leading blanks and carry no number.
    for (const auto& c : cases) {
        const auto value = read("AdsFirma", c.field);
        ASSERT_TRUE(value) << c.field;
        EXPECT_EQ(value->text, c.printed) << c.field;
        EXPECT_EQ(value->number, c.number) << c.field;
    }
}

// Blanks, a plus sign, leading zeros, trailing fractional zeros and a bare trailing point are
// dropped, and -0.00 prints as 0. The digits stay text, so 18 whole digits survive exactly.
// Anything other than a sign, digits and one point gives nullopt, exponents included.
TEST(NumberText, KeepsOnlyWhatTheNumberNeeds)
{
    const struct {
        QString stored;
        std::optional<QString> printed;
    } cases[] = {
        {"   1.50", "1.5"},
        {"1.00", "1"},
        {"  7701234567", "7701234567"},
        {"0.00", "0"},
        {"-0.00", "0"},
        {"  -12.340", "-12.34"},
        {"+5", "5"},
        {"007", "7"},
        {".5", "0.5"},
        {"5.", "5"},
        {"123456789012345678.25", "123456789012345678.25"},  // digits kept exactly
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"***", std::nullopt},
        {"1e5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.stored), c.printed) << c.stored.toStdString();
}

}  // namespace
}  // namespace tovrin::report
