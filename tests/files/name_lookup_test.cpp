/*
 * Checks that lookups on a real temporary folder match names regardless of letter case, for Latin
 * and Cyrillic letters alike. The parameterised cases put one file on disk and ask
 * FindIgnoringCase for a name. Ё and Е are kept apart, as are look-alike Latin and Cyrillic
 * letters, and a name that matches nothing comes back exactly as asked. Two more tests resolve
 * whole paths part by part.
 */
#include "files/name_lookup.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tovrin {
namespace {

using test::TempFolder;

// One lookup case; name becomes the test-name suffix.
struct LookupCase {
    std::string name;
    std::string onDisk;  // the file the folder holds
    std::string asked;   // the name the program asks for
    std::string found;   // the name FindIgnoringCase answers, relative to the folder
};

// Prints the whole case, so a failure shows what was on disk, what was asked and what was
// expected.
void PrintTo(const LookupCase& c, std::ostream* out)
{
    *out << "asked \"" << c.asked << "\" with \"" << c.onDisk << "\" on disk, expected \"" << c.found << "\"";
}

class NameLookupTest : public testing::TestWithParam<LookupCase> { };

TEST_P(NameLookupTest, FindsTheNameOnDiskWithoutRegardToLetterCase)
{
    const auto& c = GetParam();
    const TempFolder folder;
    folder.Write(c.onDisk, "x");
    // The answer is folder.Path() with the found name appended.
    EXPECT_EQ(FindIgnoringCase(folder.Path(), c.asked), folder.Path() + c.found);
}

// In YoIsNotYe, LookAlikeLettersDiffer and OtherNameNotTaken nothing matches, so the asked name is
// returned unchanged; FIRMA2.DBF is not taken for FIRMA.DBF.
INSTANTIATE_TEST_SUITE_P(Values, NameLookupTest,
                         testing::Values(LookupCase{"LatinExact", "FIRMA.DBF", "FIRMA.DBF", "FIRMA.DBF"},
                                         LookupCase{"LatinLowerOnDisk", "firma.dbf", "FIRMA.DBF", "firma.dbf"},
                                         LookupCase{"LatinMixed", "Firma.Dbf", "fIRMA.dBF", "Firma.Dbf"},
                                         LookupCase{"CyrillicExact", "ТАБЛ", "ТАБЛ", "ТАБЛ"},
                                         LookupCase{"CyrillicLowerOnDisk", "табл", "ТАБЛ", "табл"},
                                         LookupCase{"CyrillicUpperOnDisk", "ТАБЛ", "табл", "ТАБЛ"},
                                         LookupCase{"CyrillicMixed", "Отчеты.txt", "оТЧЕТЫ.TXT", "Отчеты.txt"},
                                         LookupCase{"CapitalYo", "ЁЛКА", "ёлка", "ЁЛКА"},
                                         LookupCase{"SmallYo", "ёлка", "ЁЛКА", "ёлка"},
                                         LookupCase{"YoIsNotYe", "ёлка", "ЕЛКА", "ЕЛКА"},
                                         LookupCase{"LatinAndCyrillic", "Табл_FIRMA", "тАБЛ_firma", "Табл_FIRMA"},
                                         LookupCase{"LookAlikeLettersDiffer", "C.DBF", "С.DBF", "С.DBF"},
                                         LookupCase{"OtherNameNotTaken", "FIRMA2.DBF", "FIRMA.DBF", "FIRMA.DBF"}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(NameLookup, FindsEveryPartOfAPathIgnoringCase)
{
    const TempFolder folder;
    folder.Write("Табл/Firma.dbf", "x");
    // FindPathIgnoringCase takes a folder and a relative path, ResolvePathIgnoringCase a whole
    // path; both correct every part.
    EXPECT_EQ(FindPathIgnoringCase(folder.Path(), "ТАБЛ/FIRMA.DBF"), folder.Path() + "Табл/Firma.dbf");
    EXPECT_EQ(ResolvePathIgnoringCase(folder.Path() + "табл/firma.DBF"), folder.Path() + "Табл/Firma.dbf");
}

TEST(NameLookup, MissingPartsStayAsAsked)
{
    const TempFolder folder;
    folder.Write("Табл/Firma.dbf", "x");
    // Found parts take their on-disk case and a missing part is kept as asked: "ТАБЛ/NONE.DBF"
    // gives "Табл/NONE.DBF", while a missing "НЕТ" keeps the rest unchanged.
    EXPECT_EQ(FindPathIgnoringCase(folder.Path(), "ТАБЛ/NONE.DBF"), folder.Path() + "Табл/NONE.DBF");
    EXPECT_EQ(FindPathIgnoringCase(folder.Path(), "НЕТ/FIRMA.DBF"), folder.Path() + "НЕТ/FIRMA.DBF");
}

}  // namespace
}  // namespace tovrin
