#include "conversion/conversion_job.h"
#include "conversion/insurer_requisites.h"
#include "conversion/user_interface.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tovrin {
namespace {

using test::Cp866;
using test::DbfBytes;
using test::DbfTable;
using test::TempFolder;

// The requisites dialog: OK with the given texts, or closed without OK when there are none.
class FakeUi : public UserInterface {
public:
    explicit FakeUi(std::optional<std::pair<std::string, std::string>> typed) : typed_(std::move(typed)) { }

    void ShowMessage(const std::string& text) override { ADD_FAILURE() << "unexpected message: " << text; }

    void AskRequisites(ConversionJob& job) override
    {
        ++asked;
        if (typed_) {
            job.ManualInn = typed_->first;
            job.ManualKpp = typed_->second;
        }
    }

    int asked = 0;

private:
    std::optional<std::pair<std::string, std::string>> typed_;
};

DbfTable Firma(std::vector<std::vector<std::string>> records)
{
    return {{{"REG_PF", 14}, {"INN", 12}, {"KOD_PRICH", 9}, {"NAME", 40}}, std::move(records), {}};
}

struct RequisitesCase {
    std::string name;
    std::string tablePath;  // inside the program folder; empty: no table
    std::string tableBytes;
    std::optional<std::pair<std::string, std::string>> typed;  // the dialog's OK, or closed
    std::string expected;
    int asked;
};

TEST(GetInsurerRequisites, FromTheTableOrElseFromTheUser)
{
    const std::string firma = "TABL/FIRMA.DBF";
    const auto typed = std::make_pair(std::string("  12 ab"), std::string("KPP x"));
    const std::vector<RequisitesCase> cases = {
        {"values", firma, DbfBytes(Firma({{"087-001-000001", "7701234567", "770101001", "X"}, {"", "9", "9", ""}})),
         typed, "7701234567,770101001,", 0},
        {"leading blanks kept", firma, DbfBytes(Firma({{"", "  7701", " 7701 ", ""}})), typed, "  7701, 7701,", 0},
        {"stored bytes untranslated", firma, DbfBytes(Firma({{"", Cp866("77А"), Cp866("Б"), ""}})), typed,
         Cp866("77А") + "," + Cp866("Б") + ",", 0},
        {"both blank", firma, DbfBytes(Firma({{"x", "   ", "", "y"}})), typed, "0,0,", 0},
        {"no records", firma, DbfBytes(Firma({})), typed, "0,0,", 0},
        {"only KPP blank", firma, DbfBytes(Firma({{"", "7701234567", " ", ""}})), typed, "7701234567,0,", 0},
        {"only INN blank", firma, DbfBytes(Firma({{"", "", "770101001", ""}})), typed, "0,770101001,", 0},
        {"lower-case names", "tabl/firma.dbf", DbfBytes(Firma({{"", "7701", "7702", ""}})), typed, "7701,7702,", 0},
        {"no table, typed", "", "", typed, "  12 ab,KPP x,", 1},
        {"table in the wrong folder", "FIRMA.DBF", DbfBytes(Firma({{"", "7701", "7702", ""}})), typed, "  12 ab,KPP x,",
         1},
        {"no table, closed", "", "", std::nullopt, ",,", 1},
        {"no KOD_PRICH, typed: the INN read is not used", firma,
         DbfBytes({{{"INN", 12}, {"NAME", 10}}, {{"7701234567", "n"}}, {}}), typed, "  12 ab,KPP x,", 1},
        {"no KOD_PRICH, closed", firma, DbfBytes({{{"INN", 12}}, {{"7701234567"}}, {}}), std::nullopt, ",,", 1},
        {"damaged table", firma, DbfBytes(Firma({{"", "7701", "7702", ""}})).substr(0, 150), typed, "  12 ab,KPP x,",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder program;
        if (!c.tablePath.empty())
            program.Write(c.tablePath, c.tableBytes);
        ConversionJob job;
        job.ProgramDir = program.Path();
        SplitFields(Cp866("\"ЗГЛВ\",\"02.00\",x,,y"), job.Fields);
        const RecordFields before = job.Fields;
        FakeUi ui(c.typed);

        EXPECT_EQ(GetInsurerRequisites(job, ui), c.expected);
        EXPECT_EQ(ui.asked, c.asked);
        for (int k = 1; k <= RecordFields::kCount; ++k)
            EXPECT_EQ(job.Fields[k], before[k]) << k;
        if (c.asked == 0) {
            EXPECT_EQ(job.ManualInn + job.ManualKpp, "");
        }
    }
}

TEST(GetInsurerRequisites, DialogClosedWithoutOkGivesTheRequisitesTypedBefore)
{
    TempFolder program;
    ConversionJob job;
    job.ProgramDir = program.Path();
    FakeUi ok({{"111", "222"}});
    EXPECT_EQ(GetInsurerRequisites(job, ok), "111,222,");
    FakeUi closed(std::nullopt);
    EXPECT_EQ(GetInsurerRequisites(job, closed), "111,222,");
    EXPECT_EQ(closed.asked, 1);
}

TEST(GetInsurerRequisites, TypedTextGoesIntoTheFileInCodePage866)
{
    TempFolder program;
    ConversionJob job;
    job.ProgramDir = program.Path();
    FakeUi ui({{"\xC8\xCD\xCD 77", "\xCA\xCF\xCF"}});  // "ИНН 77", "КПП" as typed, code page 1251
    EXPECT_EQ(GetInsurerRequisites(job, ui), Cp866("ИНН 77,КПП,"));
}

// Any byte that would change the shape of line 2 is refused, whichever way it came in,
// with the value and its origin in the reason.
TEST(GetInsurerRequisites, BytesThatWouldReshapeTheRecordAreRefused)
{
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"77,11", "запятую"},
        {"77\n11", "(LF)"},
        {"77\r11", "(CR)"},
        {"77\x1a"
         "11",
         "код 26"},
        {std::string("77\0"
                     "11",
                     5),
         "нулевой байт"},
    };
    for (const auto& [value, flaw] : bad) {
        SCOPED_TRACE(testing::PrintToString(value));
        TempFolder program;
        ConversionJob job;
        job.ProgramDir = program.Path();
        FakeUi typedInn({{value, "1"}});
        try {
            GetInsurerRequisites(job, typedInn);
            ADD_FAILURE() << "typed value accepted";
        } catch (const std::runtime_error& error) {
            const std::string reason = error.what();
            EXPECT_NE(reason.find("ИНН «77"), std::string::npos) << reason;
            EXPECT_NE(reason.find("Заполните реквизиты"), std::string::npos) << reason;
            EXPECT_NE(reason.find(flaw), std::string::npos) << reason;
        }

        // The same value in the table (the fixture writes C strings: a NUL is put in afterwards).
        std::string marked = value;
        std::replace(marked.begin(), marked.end(), '\0', '\x01');
        std::string table = DbfBytes(Firma({{"", "7701", marked, ""}}));
        table.replace(table.find(marked), marked.size(), value);
        program.Write("TABL/FIRMA.DBF", table);
        FakeUi unused(std::nullopt);
        try {
            GetInsurerRequisites(job, unused);
            ADD_FAILURE() << "table value accepted";
        } catch (const std::runtime_error& error) {
            const std::string reason = error.what();
            EXPECT_NE(reason.find("КПП «77"), std::string::npos) << reason;
            EXPECT_NE(reason.find("FIRMA.DBF (поле KOD_PRICH)"), std::string::npos) << reason;
        }
        EXPECT_EQ(unused.asked, 0);
    }
}

}  // namespace
}  // namespace tovrin
