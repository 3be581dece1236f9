/*
 * Tests that ReadFirstRecord takes the first record of a dBASE company table as text, and fails on
 * anything else with a CompanyTableError whose message names the file and gives a reason. Each
 * case builds a table with DbfBytes in a fresh TempFolder, sometimes patching header bytes at
 * fixed offsets, then reads it through ReadIn, ExpectOpenFails or CompanyTablePath. The returned
 * CompanyTable is queried with Field, which matches names without regard to letter case and throws
 * for names the table does not declare. CompanyTablePath resolves the TABL folder and FIRMA.DBF in
 * whatever letter case they have on disk before the read.
 */
#include "company_table/company_table.h"
#include "settings/program_folder_files.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace tovrin {
namespace {

using test::Cp866;
using test::DbfBytes;
using test::DbfTable;
using test::PutLe;
using test::ReadAll;
using test::TempFolder;

// The requisites columns of a company table with the given records (INN, KOD_PRICH, NAME).
DbfTable Firma(std::vector<std::vector<std::string>> records)
{
    // Three character columns of widths 12, 9 and 40, so each record is one deletion byte plus 61
    // bytes of fields; the last member is left empty, so no record is marked deleted.
    return {{{"INN", 12}, {"KOD_PRICH", 9}, {"NAME", 40}}, std::move(records), {}};
}

// The damage cases below patch this table's bytes at fixed offsets, with the second descriptor at
// 64 and the first record at 129, so any change to its columns or widths moves every offset they
// rely on.
const DbfTable kOneCompany = Firma({{"7701234567", "770101001", "OOO Romashka"}});

// Reads folder/FIRMA.DBF and expects CompanyTableError naming the file and saying `what`.
void ExpectOpenFails(const std::string& folder, const std::string& what)
{
    const std::string path = folder + "FIRMA.DBF";
    try {
        // A read that returns is itself the failure, since the table was expected to be refused.
        ReadFirstRecord(path);
        ADD_FAILURE() << "read; expected an error saying: " << what;
    } catch (const CompanyTableError& e) {
        const std::string message = e.what();
        // Both checks are substring searches, so the message may carry more text around the path
        // and the reason.
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(what), std::string::npos) << message;
    }
}

// The first record of folder/FIRMA.DBF.
CompanyTable ReadIn(const std::string& folder) { return ReadFirstRecord(folder + "FIRMA.DBF"); }

// One column `width` bytes wide holding `stored`; `read` is what Field must give back once
// trailing blanks are dropped.
struct ValueCase {
    std::string name;
    int width;
    std::string stored;
    std::string read;
};

TEST(CompanyTable, ReadsTheFirstRecordKeepingLeadingBlanksAndDroppingTrailingOnes)
{
    // The cases cover the edges of blank trimming: a value that fills its width, one of blanks
    // only, an empty one, and blanks at the start or inside, which stay. The code page 866 case
    // checks that the bytes pass through without any recoding.
    const std::vector<ValueCase> cases = {
        {"plain", 12, "7701234567", "7701234567"},
        {"full width", 4, "1234", "1234"},
        {"blanks only", 9, "   ", ""},
        {"empty", 9, "", ""},
        {"leading blanks kept", 12, "  77012", "  77012"},
        {"inner blanks kept", 12, "77 01  2", "77 01  2"},
        {"code page 866 untouched", 20, Cp866("ООО «Ёлка»"), Cp866("ООО «Ёлка»")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // A second record follows, so a reader that took any record but the first, or ran on into
        // the next one, would return "2nd" or its bytes instead of the expected value.
        folder.Write("FIRMA.DBF", DbfBytes({{{"F", c.width}}, {{c.stored}, {"2nd"}}, {}}));
        const CompanyTable table = ReadIn(folder.Path());
        EXPECT_EQ(table.Field("F").value, c.read);
    }
}

TEST(CompanyTable, FirstRecordCountsEvenWhenMarkedDeleted)
{
    TempFolder folder;
    DbfTable dbf = Firma({{"111", "", ""}, {"222", "", ""}});
    // Marks the first record deleted; the reader must still return it ("111") instead of skipping
    // to the live second record ("222").
    dbf.deleted = {0};
    folder.Write("FIRMA.DBF", DbfBytes(dbf));
    const CompanyTable table = ReadIn(folder.Path());
    EXPECT_EQ(table.Field("INN").value, "111");
}

TEST(CompanyTable, FieldsByNameIgnoringCaseAndMissingFieldsFail)
{
    TempFolder folder;
    folder.Write("FIRMA.DBF", DbfBytes(kOneCompany));
    const CompanyTable table = ReadIn(folder.Path());
    std::vector<std::string> names;
    for (const CompanyTableField& field : table.fields)
        names.push_back(field.name);
    // The fields keep the order of the descriptors in the file.
    EXPECT_EQ(names, (std::vector<std::string>{"INN", "KOD_PRICH", "NAME"}));
    EXPECT_EQ(table.Field("kod_prich").value, "770101001");
    EXPECT_EQ(table.Field("Name").value, "OOO Romashka");
    // Only exact names match: "IN" is a prefix and "INNN" extends a real name, and neither may be
    // taken for INN; the empty name fails too. Each failure names the file and the missing field.
    for (const std::string missing : {"REG_PF", "IN", "INNN", ""}) {
        SCOPED_TRACE(missing);
        try {
            table.Field(missing);
            ADD_FAILURE() << "no error";
        } catch (const CompanyTableError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(folder.Path() + "FIRMA.DBF"), std::string::npos) << message;
            EXPECT_NE(message.find("нет поля " + missing), std::string::npos) << message;
        }
    }
}

TEST(CompanyTable, TableWithoutRecordsGivesEmptyTextForItsFieldsOnly)
{
    TempFolder folder;
    folder.Write("FIRMA.DBF", DbfBytes(Firma({})));
    const CompanyTable table = ReadIn(folder.Path());
    // With no records the declared fields answer with empty text, but an undeclared name still
    // throws, so an empty table does not make every name valid.
    for (const std::string field : {"INN", "KOD_PRICH", "NAME"})
        EXPECT_EQ(table.Field(field).value, "") << field;
    EXPECT_THROW(table.Field("REG_PF"), CompanyTableError);
}

TEST(CompanyTable, FindsFolderAndFileWhateverTheirLetterCase)
{
    // Each spelling is laid out on disk as written; CompanyTablePath must return the spelling
    // actually present, and the read keeps that same path in table.path.
    for (const std::string spelling : {"TABL/FIRMA.DBF", "tabl/firma.dbf", "Tabl/Firma.Dbf", "TABL/firma.DBF"}) {
        SCOPED_TRACE(spelling);
        TempFolder program;
        const std::string path = program.Write(spelling, DbfBytes(kOneCompany));
        EXPECT_EQ(CompanyTablePath(program.Path()), path);
        const CompanyTable table = ReadFirstRecord(CompanyTablePath(program.Path()));
        EXPECT_EQ(table.path, path);
        EXPECT_EQ(table.Field("INN").value, "7701234567");
    }
    // Nothing there: the names as written.
    TempFolder empty;
    // With nothing to find, the upper-case names are joined to the folder as they stand.
    EXPECT_EQ(CompanyTablePath(empty.Path()), empty.Path() + "TABL/FIRMA.DBF");
}

TEST(CompanyTable, ReadsTheExactlyNamedFileWhenOtherSpellingsExist)
{
    TempFolder program;
    // Two spellings side by side: the exactly named FIRMA.DBF must win over FIRMA.dbf.
    program.Write("TABL/FIRMA.dbf", DbfBytes(Firma({{"lower", "", ""}})));
    program.Write("TABL/FIRMA.DBF", DbfBytes(Firma({{"upper", "", ""}})));
    const CompanyTable table = ReadFirstRecord(CompanyTablePath(program.Path()));
    EXPECT_EQ(table.Field("INN").value, "upper");
}

TEST(CompanyTable, MissingTableOrFolderFailsNamingTheFile)
{
    TempFolder folder;
    ExpectOpenFails(folder.Path(), "не найдена");
    // A missing TABL folder gives the same reason as a missing file.
    ExpectOpenFails(folder.Path() + "TABL/", "не найдена");
    TempFolder fifo;
    // A FIFO at the table's path must be recognised before it is read: opening a FIFO for reading
    // with no writer blocks, which would hang this test.
    ASSERT_EQ(::mkfifo((fifo.Path() + "FIRMA.DBF").c_str(), 0600), 0);
    ExpectOpenFails(fifo.Path(), "не является файлом: это именованный канал (FIFO)");
    folder.Write("FIRMA.DBF/x", "");  // a folder where the file should be
    ExpectOpenFails(folder.Path(), "не является файлом: это папка");
}

// The system's reason is said in Russian, not as a bare number.
TEST(CompanyTable, AnUnopenableTableSaysWhyInRussian)
{
    TempFolder folder;
    // Opening such a link fails with too many levels of symbolic links; the expected text is that
    // system reason in Russian after the reader's own prefix.
    ASSERT_EQ(::symlink("FIRMA.DBF", (folder.Path() + "FIRMA.DBF").c_str()), 0);  // a link to itself
    ExpectOpenFails(folder.Path(), "не удалось открыть: слишком много уровней символических ссылок");
}

TEST(CompanyTable, ClipperWideCharacterFieldsKeepTheirWidthAndTheFieldsAfterThem)
{
    // Widths from 256 up do not fit the one-byte width of a descriptor; the reader must take the
    // Clipper form, where the next descriptor byte holds the high part, or it would misplace NAME
    // and every field after it, here KOD_PRICH.
    for (const int width : {256, 300, 511, 600}) {
        SCOPED_TRACE(width);
        // Two leading blanks, width minus 3 letters and a final "!": exactly `width` bytes, e.g. 2
        // + 253 + 1 for 256. The "!" shows that the last byte of the wide field is read, and the
        // blanks that the front is not trimmed.
        const std::string wide = "  " + std::string(static_cast<std::size_t>(width) - 3, 'w') + "!";
        TempFolder folder;
        folder.Write(
            "FIRMA.DBF",
            DbfBytes({{{"INN", 10}, {"NAME", width}, {"KOD_PRICH", 9}}, {{"123", wide, "456"}, {"x", "y", "z"}}, {}}));
        const CompanyTable table = ReadIn(folder.Path());
        EXPECT_EQ(table.Field("INN").value, "123");
        EXPECT_EQ(table.Field("NAME").value, wide);
        EXPECT_EQ(table.Field("KOD_PRICH").value, "456");
    }
}

// One way of spoiling kOneCompany's bytes, applied in place, and the fragment of the refusal it
// must cause.
struct DamageCase {
    std::string name;
    std::function<void(std::string&)> damage;
    std::string what;  // part of the expected message
};

TEST(CompanyTable, DamagedFilesFailWithAClearMessage)
{
    // kOneCompany: 3 descriptors, header 32 + 96 + 1 = 129 bytes, records of 1 + 61 bytes.
    const std::size_t header = 129;
    // PutLe(bytes, offset, value, size) sets a little-endian number: offset 4 is the record count
    // (4 bytes), 8 the header length and 10 the record length (2 bytes each). Descriptors are 32
    // bytes from offset 32; in the second, KOD_PRICH at 64, byte 11 is the type, 16 the width and
    // 17 the Clipper high byte. Setting that byte to 1 makes KOD_PRICH 9 + 256 = 265 wide, so the
    // fields add up to 12 + 265 + 40 = 317 against a record length of 62.
    const std::vector<DamageCase> cases = {
        {"empty file", [](std::string& b) { b.clear(); }, "короче заголовка"},
        {"shorter than a header", [](std::string& b) { b.resize(20); }, "короче заголовка"},
        {"garbage", [](std::string& b) { b.assign(300, 'x'); }, "не является таблицей dBASE"},
        {"cut inside the descriptors", [](std::string& b) { b.resize(60); }, "длина заголовка (129)"},
        {"cut inside the record", [](std::string& b) { b.resize(b.size() - 10); }, "размер файла"},
        {"records missing", [](std::string& b) { PutLe(b, 4, 2, 4); }, "2 записей по 62 байт"},
        {"huge record count", [](std::string& b) { PutLe(b, 4, 0xFFFFFFFF, 4); }, "4294967295 записей"},
        {"data after the records", [](std::string& b) { b += "more data"; }, "размер файла"},
        {"record length too long", [](std::string& b) { PutLe(b, 10, 63, 2); }, "длины полей (61)"},
        {"record length zero", [](std::string& b) { PutLe(b, 10, 0, 2); }, "длины полей (61)"},
        {"header length beyond the file", [](std::string& b) { PutLe(b, 8, 0xFFFF, 2); }, "длина заголовка (65535)"},
        {"header length below 33", [](std::string& b) { PutLe(b, 8, 32, 2); }, "длина заголовка (32)"},
        {"header length cuts a descriptor", [](std::string& b) { PutLe(b, 8, 80, 2); }, "выходит за заголовок"},
        {"terminator missing", [=](std::string& b) { b[header - 1] = 'A'; }, "выходит за заголовок"},
        {"no fields", [](std::string& b) { b[32] = 0x0D; }, "нет полей"},
        {"field without a name", [](std::string& b) { b[64] = '\0'; }, "поле № 2 без имени"},
        {"control byte in a name", [](std::string& b) { b[65] = '\x01'; }, "поле № 2 с недопустимым именем"},
        {"unknown field type", [](std::string& b) { b[64 + 11] = 'Z'; }, "поле KOD_PRICH неизвестного типа 0x5A"},
        {"zero width", [](std::string& b) { b[64 + 16] = 0; }, "поле KOD_PRICH нулевой длины"},
        {"Clipper width that does not add up", [](std::string& b) { b[64 + 17] = 1; }, "длины полей (317)"},
        {"deletion flag garbage", [=](std::string& b) { b[header] = 'Q'; }, "недопустимого байта"},
    };
    // Each case starts from fresh bytes in a fresh folder, so one case's damage never reaches the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = DbfBytes(kOneCompany);
        // Checks that the header terminator sits at 128 before damaging, so a change to the layout
        // DbfBytes produces fails here instead of making the cases pass or fail for the wrong
        // reason.
        ASSERT_EQ(bytes[header - 1], '\x0D');
        c.damage(bytes);
        TempFolder folder;
        folder.Write("FIRMA.DBF", bytes);
        ExpectOpenFails(folder.Path(), c.what);
    }
}

TEST(CompanyTable, EveryTruncationFailsCleanly)
{
    // The second table has a 256-wide field, so truncation is also tried across the Clipper width
    // form.
    const std::vector<DbfTable> tables = {
        kOneCompany,
        {{{"INN", 12}, {"NAME", 256}}, {{"1", "wide"}}, {}},
    };
    for (const auto& dbf : tables) {
        const std::string bytes = DbfBytes(dbf);
        // The loop below relies on DbfBytes ending the file with the 0x1A end mark as its last
        // byte.
        ASSERT_EQ(bytes.back(), '\x1A');
        TempFolder folder;
        // Every prefix from empty up to two bytes short of the whole file must be refused with
        // CompanyTableError, never read as a shorter table or read past its end.
        for (std::size_t size = 0; size + 1 < bytes.size(); ++size) {
            folder.Write("FIRMA.DBF", bytes.substr(0, size));
            EXPECT_THROW(ReadIn(folder.Path()), CompanyTableError) << size;
        }
        // Without the end-of-file mark the table is whole.
        folder.Write("FIRMA.DBF", bytes.substr(0, bytes.size() - 1));
        EXPECT_NO_THROW(ReadIn(folder.Path()));
    }
}

TEST(CompanyTable, EachReadTakesTheFileAsItIsNowAndLeavesItAlone)
{
    TempFolder folder;
    const std::string path = folder.Write("FIRMA.DBF", DbfBytes(kOneCompany));
    const std::string original = ReadAll(path);
    // The first read's table is kept, and checked again after the file has been rewritten beneath
    // it.
    const CompanyTable first = ReadIn(folder.Path());
    EXPECT_EQ(first.Field("INN").value, "7701234567");

    folder.Write("FIRMA.DBF", DbfBytes(Firma({{"5000", "", ""}})));
    EXPECT_EQ(first.Field("INN").value, "7701234567");  // what was read stays as it was
    EXPECT_EQ(ReadIn(folder.Path()).Field("INN").value, "5000");
    folder.Write("FIRMA.DBF", "garbage");
    // A read of broken bytes in between fails on its own; the next read of the restored bytes
    // still succeeds.
    EXPECT_THROW(ReadIn(folder.Path()), CompanyTableError);

    folder.Write("FIRMA.DBF", original);
    ReadIn(folder.Path());
    EXPECT_EQ(ReadAll(path), original);  // read only: not a byte changed
}

}  // namespace
}  // namespace tovrin

namespace tovrin {
namespace {

TEST(CompanyTable, TellsNumericFieldsApart)
{
    TempFolder folder;
    std::string bytes = test::DbfBytes(Firma({{"0", "770101001", "OOO"}}));
    bytes[32 + 11] = 'N';  // the first descriptor's type: INN becomes numeric
    folder.Write("FIRMA.DBF", bytes);
    const CompanyTable table = ReadIn(folder.Path());
    // numeric follows each field's own descriptor type, while names are still matched without
    // regard to case.
    EXPECT_TRUE(table.Field("inn").numeric);
    EXPECT_FALSE(table.Field("NAME").numeric);
    EXPECT_FALSE(table.Field("KOD_PRICH").numeric);
    EXPECT_THROW(table.Field("NONE"), CompanyTableError);
}

}  // namespace
}  // namespace tovrin
