/*
 * Checks how GetInsurerRequisites builds the "INN,KPP," text for the insurer: from the first
 * record's INN and KOD_PRICH fields of TABL/FIRMA.DBF in the program folder, or else from the
 * requisites dialog. The `earlier` value carries a typed pair from one call to the next. Each
 * problem that makes the table unusable is reported through the fake user. ReadInsurerRequisites
 * reports where each value came from. RequisitesHint explains what the dialog would refuse. Bytes
 * that would break the output line raise ConversionFailure, whether they were typed or stored in
 * the table.
 */
#include "conversion/conversion_failure.h"
#include "conversion/insurer_requisites.h"
#include "conversion/requisites_check.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/fake_user.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <sys/stat.h>

namespace tovrin {
namespace {

using test::Cp866;
using test::DbfBytes;
using test::DbfTable;
using test::TempFolder;

// The requisites dialog: OK with the given texts, or closed without OK when there are none.
// Getting the requisites shows no message.
test::FakeUser Dialog(std::optional<std::pair<std::string, std::string>> typed)
{
    // The fake answers the dialog with `typed`, and a missing pair means it is closed without OK;
    // any message box fails the test.
    test::FakeUser ui(std::move(typed));
    ui.onMessage = [](const std::string& text) { ADD_FAILURE() << "unexpected message: " << text; };
    return ui;
}

// Builds a table shaped like FIRMA.DBF, with fields REG_PF, INN, KOD_PRICH and NAME of the given
// widths and with one string per field in each record.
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
    // How many times the dialog must be shown: 0 when the table serves, 1 when it cannot.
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
    // Each case gets a new program folder and an empty `earlier`, so no case sees requisites typed
    // in another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder program;
        if (!c.tablePath.empty())
            program.Write(c.tablePath, c.tableBytes);
        std::optional<ManualRequisites> earlier;  // typed before
        test::FakeUser ui = Dialog(c.typed);

        EXPECT_EQ(GetInsurerRequisites(program.Path(), ui, earlier), c.expected);
        EXPECT_EQ(ui.Asks(), c.asked);
        // When the table supplies the values, nothing is remembered as typed, so a later closed
        // dialog has no fallback from this call.
        if (c.asked == 0) {
            EXPECT_FALSE(earlier);
        }
    }
}

// A first call remembers "111","222" in `earlier`; a second call with the dialog closed still
// shows the dialog once and then falls back to that pair.
TEST(GetInsurerRequisites, DialogClosedWithoutOkGivesTheRequisitesTypedBefore)
{
    TempFolder program;
    std::optional<ManualRequisites> earlier;  // typed before
    test::FakeUser ok = Dialog({{"111", "222"}});
    EXPECT_EQ(GetInsurerRequisites(program.Path(), ok, earlier), "111,222,");
    test::FakeUser closed = Dialog(std::nullopt);
    EXPECT_EQ(GetInsurerRequisites(program.Path(), closed, earlier), "111,222,");
    EXPECT_EQ(closed.Asks(), 1);
}

// The dialog (or the command line's refusal) is told what is wrong with the table, in the
// table reader's own words, not only that it cannot be read.
TEST(GetInsurerRequisites, TheUserIsToldWhyTheTableCannotServe)
{
    // Each case pairs the table's bytes with the fragment its problem text must contain; empty
    // bytes mean no file, and "FIFO" means a named pipe is made instead of a file.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "не найдена"},
        {DbfBytes(Firma({{"", "7701", "7702", ""}})).substr(0, 150), "повреждена: "},
        {DbfBytes({{{"INN", 12}}, {{"7701234567"}}, {}}), "нет поля KOD_PRICH"},
        {"FIFO", "не является файлом: это именованный канал (FIFO)"},
    };
    for (const auto& [bytes, problem] : cases) {
        SCOPED_TRACE(problem);
        TempFolder program;
        if (bytes == "FIFO") {
            // Writing a placeholder creates the TABL folder, which mkfifo needs before it can put
            // the pipe at FIRMA.DBF.
            program.Write("TABL/.keep", "");
            ASSERT_EQ(::mkfifo((program.Path() + "TABL/FIRMA.DBF").c_str(), 0600), 0);
        } else if (!bytes.empty()) {
            program.Write("TABL/FIRMA.DBF", bytes);
        }
        std::optional<ManualRequisites> earlier;  // typed before
        test::FakeUser ui = Dialog({{"7707083893", "773601001"}});
        EXPECT_EQ(GetInsurerRequisites(program.Path(), ui, earlier), "7707083893,773601001,");
        // The problem text must name the table's full path as well as the reason.
        EXPECT_NE(ui.LastTableProblem().find(program.Path() + "TABL/FIRMA.DBF"), std::string::npos)
            << ui.LastTableProblem();
        EXPECT_NE(ui.LastTableProblem().find(problem), std::string::npos) << ui.LastTableProblem();
    }
}

// Where the written requisites came from: typed now, kept from an earlier dialog, or nothing
// typed at all.
TEST(ReadInsurerRequisites, TheOriginSaysWhatBecameOfTheDialog)
{
    TempFolder program;
    std::optional<ManualRequisites> earlier;  // typed before
    test::FakeUser closed = Dialog(std::nullopt);
    // With no earlier input and the dialog closed, the INN is reported as never entered.
    EXPECT_EQ(ReadInsurerRequisites(program.Path(), closed, earlier).InnOrigin,
              "не введён: окно «Заполните реквизиты» закрыто без OK");
    // OK with an empty KPP still counts both values as typed by hand.
    test::FakeUser ok = Dialog({{"111", ""}});
    const InsurerRequisites typed = ReadInsurerRequisites(program.Path(), ok, earlier);
    EXPECT_EQ(typed.InnOrigin, "введён вручную");
    EXPECT_EQ(typed.KppOrigin, "введён вручную");
    // Closed again: the INN falls back to the earlier "111", but the earlier KPP was empty, so the
    // KPP is reported as not entered.
    const InsurerRequisites kept = ReadInsurerRequisites(program.Path(), closed, earlier);
    EXPECT_EQ(kept.InnOrigin, "введён ранее; окно «Заполните реквизиты» в этот раз закрыто без OK");
    EXPECT_EQ(kept.KppOrigin, "не введён: окно «Заполните реквизиты» закрыто без OK");
}

TEST(GetInsurerRequisites, TypedTextGoesIntoTheFileInCodePage866)
{
    TempFolder program;
    std::optional<ManualRequisites> earlier;                            // typed before
    // Text typed in code page 1251 must come out in the result in code page 866.
    test::FakeUser ui = Dialog({{"\xC8\xCD\xCD 77", "\xCA\xCF\xCF"}});  // "ИНН 77", "КПП" as typed, code page 1251
    EXPECT_EQ(GetInsurerRequisites(program.Path(), ui, earlier), Cp866("ИНН 77,КПП,"));
}

// The dialog's hint names what its OK would refuse, before what merely cannot be right.
TEST(RequisitesHint, NamesWhatOkWouldRefuse)
{
    // Each case gives the INN, the KPP and the exact hint; several problems are joined by
    // newlines, with the INN's before the KPP's.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"7707083893,", "773601001", "ИНН: запятая недопустима"},
        {"77,07", "77,01", "ИНН: запятая недопустима\nКПП: запятая недопустима"},
        {"7707083893", "7736№001", "КПП: недопустимый символ"},
        {"77-07", "773601001", "ИНН: нужно 10 или 12 цифр"},
    };
    for (const auto& [inn, kpp, hint] : cases)
        EXPECT_EQ(RequisitesHint(inn, kpp), hint) << inn << " " << kpp;
}

// Any byte that would change the shape of line 2 is refused, whichever way it came in,
// with the value and its origin in the reason.
TEST(GetInsurerRequisites, BytesThatWouldReshapeTheRecordAreRefused)
{
    // Each bad value is paired with a fragment the refusal must contain to name the offending
    // byte.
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
        std::optional<ManualRequisites> earlier;  // typed before
        // The bad value goes in as the typed INN, with a harmless KPP of "1".
        test::FakeUser typedInn = Dialog({{value, "1"}});
        try {
            GetInsurerRequisites(program.Path(), typedInn, earlier);
            ADD_FAILURE() << "typed value accepted";
        } catch (const ConversionFailure& error) {
            const std::string reason = error.what();
            // The reason quotes the value (its start, "77"), names the dialog it came from and
            // names the flaw.
            EXPECT_NE(reason.find("ИНН «77"), std::string::npos) << reason;
            EXPECT_NE(reason.find("Заполните реквизиты"), std::string::npos) << reason;
            EXPECT_NE(reason.find(flaw), std::string::npos) << reason;
        }

        // The same value in the table (the fixture writes C strings: a NUL is put in afterwards).
        std::string marked = value;
        // The fixture writes fields as C strings, so a NUL would cut the value short; a
        // placeholder byte of the same length is written first.
        std::replace(marked.begin(), marked.end(), '\0', '\x01');
        std::string table = DbfBytes(Firma({{"", "7701", marked, ""}}));
        // Puts the original bytes back in place of the placeholder, so the table holds the value
        // exactly, NUL included.
        table.replace(table.find(marked), marked.size(), value);
        program.Write("TABL/FIRMA.DBF", table);
        // The table exists now, so the dialog must not be reached; it is set to close without OK.
        test::FakeUser unused = Dialog(std::nullopt);
        try {
            GetInsurerRequisites(program.Path(), unused, earlier);
            ADD_FAILURE() << "table value accepted";
        } catch (const ConversionFailure& error) {
            const std::string reason = error.what();
            // The reason names the KPP and its source, the KOD_PRICH field of FIRMA.DBF.
            EXPECT_NE(reason.find("КПП «77"), std::string::npos) << reason;
            EXPECT_NE(reason.find("FIRMA.DBF (поле KOD_PRICH)"), std::string::npos) << reason;
        }
        // A bad table value is refused outright rather than sending the user to the dialog.
        EXPECT_EQ(unused.Asks(), 0);
    }
}

}  // namespace
}  // namespace tovrin
