/*
 * Reads a generated four-person 04.00 ИН30 pack through ReadPack and shows it through a
 * PersonsModel behind a PersonsProxy. The tests cover sorting, search, the findings column, CSV
 * text and writing it to disk, and the month table that a summary (СВОД) pack gets instead. The
 * fixture must fill `contents` before building the model from it, and give the proxy its source
 * model last. Column reads rows in the proxy's order, so every expectation reflects the current
 * sort and search.
 */
#include "pack_view/persons_csv.h"
#include "pack_view/persons_model.h"
#include "pack_view/read_pack.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tovrin::pack_view {
namespace {

class PersonsTable : public testing::Test {
protected:
    void SetUp() override
    {
        // The arguments are the version, the record kind, the period code, the year and the number
        // of persons.
        auto lines = test::RealPack({"04.00", "ИН30", 0, 2002, 4});
        // Dereferences the result: no progress callback is passed here, so nothing stops the read.
        contents = *ReadPack(folder.Write("pack.txt", test::RecordFile(lines)));
        model = std::make_unique<PersonsModel>(contents);
        proxy.setSourceModel(model.get());
    }

    // Column `column` of the rows as the proxy shows them.
    QStringList Column(int column) const
    {
        QStringList shown;
        for (int r = 0; r < proxy.rowCount(); ++r)
            shown << proxy.index(r, column).data().toString();
        return shown;
    }

    test::TempFolder folder;
    PackContents contents;
    std::unique_ptr<PersonsModel> model;
    PersonsProxy proxy;
};

TEST_F(PersonsTable, SortsAnyColumnWithTheTotalsRowLast)
{
    // The totals row stays last whatever the sort column and order.
    EXPECT_EQ(Column(0), (QStringList{"1", "2", "3", "4", "Итого"}));
    proxy.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(Column(0), (QStringList{"4", "3", "2", "1", "Итого"}));
    // Persons alternate ИВАНОВ and ИВАНОВА, so only the four person rows are compared; the order
    // within equal surnames is not fixed.
    proxy.sort(3, Qt::AscendingOrder);  // surnames: ИВАНОВ before ИВАНОВА
    EXPECT_EQ(Column(3).mid(0, 4), (QStringList{"ИВАНОВ", "ИВАНОВ", "ИВАНОВА", "ИВАНОВА"}));
    EXPECT_EQ(Column(0).last(), QStringLiteral("Итого"));
    // Amounts sort as numbers: person 4 earned most.
    proxy.sort(6, Qt::DescendingOrder);
    // Column 6 holds amounts, which sort by value; the generated amounts grow with the document
    // number.
    EXPECT_EQ(Column(0), (QStringList{"4", "3", "2", "1", "Итого"}));
}

TEST_F(PersonsTable, SearchesNamesAndInsuranceNumbers)
{
    // Search ignores letter case and the totals row always stays. An insurance number with its
    // dashes and blank removed and cut to 9 digits still finds person 3.
    const struct {
        QString text;
        QStringList rows;
    } cases[] = {
        {"иванова", {"2", "4", "Итого"}},
        {QString::fromStdString(test::RealPackInsured(3)), {"3", "Итого"}},
        {QString::fromStdString(test::RealPackInsured(3)).remove('-').remove(' ').left(9), {"3", "Итого"}},
        {"ИВАНОВИЧ", {"1", "2", "3", "4", "Итого"}},
        {"никто", {"Итого"}},
        {"", {"1", "2", "3", "4", "Итого"}},
    };
    for (const auto& c : cases) {
        proxy.Search(c.text);
        EXPECT_EQ(Column(0), c.rows) << c.text.toStdString();
    }
}

TEST_F(PersonsTable, ShowsTheFindingsOfEachRow)
{
    // The counts are changed on `contents` after the model was built, and Column shows them
    // without a rebuild.
    contents.Persons[1].Errors = 2;
    contents.Persons[1].Warnings = 1;
    contents.Persons[2].Warnings = 1;
    // The cell shows the total count, with the errors in brackets when there are any, and stays
    // empty at zero: row 2 has 2 + 1 = 3.
    EXPECT_EQ(Column(PersonsModel::kFindingsColumn), (QStringList{"", "3 (2 ошибки)", "1", "", ""}));
    proxy.sort(PersonsModel::kFindingsColumn, Qt::DescendingOrder);
    // Sorted by the total number of findings: 3, then 1, then the rows with none, with the totals
    // row still last.
    EXPECT_EQ(Column(0), (QStringList{"2", "3", "1", "4", "Итого"}));
}

TEST_F(PersonsTable, WritesCsvThatASpreadsheetOpens)
{
    proxy.sort(0, Qt::DescendingOrder);
    const std::string csv = PersonsCsv(proxy);
    // The text starts with the UTF-8 byte order mark.
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    std::istringstream lines(csv.substr(3));
    std::vector<std::string> rows;
    for (std::string row; std::getline(lines, row);)
        rows.push_back(row.substr(0, row.size() - 1));  // CR LF
    // One header row, the four persons and the totals row.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0],
              "№ док.;Тип сведений;Страховой номер;Фамилия;Имя;Отчество;Начислено;В т. ч. больничные;Взносы;"
              "Месяцев;Периодов стажа;Замечания");
    const Person& fourth = contents.Persons[3];
    // Amounts use a decimal comma, and an empty field is left blank between separators.
    EXPECT_EQ(rows[1],
              "4;ИСХД;" + test::RealPackInsured(4) + ";ИВАНОВА;ИВАН;ИВАНОВИЧ;" + AmountText(fourth.Amounts[0])
                  + ";500,00;;12;1;");
    EXPECT_NE(AmountText(fourth.Amounts[0]).find(','), std::string::npos);
    // The totals row's amount is the sum of the records, which here also equals the pack line's
    // total.
    EXPECT_EQ(rows[5], "Итого;;;;;;" + AmountText(contents.RecordsSum(Total::Accrued)) + ";2000,00;;48;5;");
    EXPECT_EQ(contents.RecordsSum(Total::Accrued), contents.Head.PackTotals[0]);

    // A field with the separator or a quote is quoted.
    contents.Persons[0].Surname = contents.Store("О\"НИЛ;СМИТ");
    // Written from the unsorted model: the embedded quote is doubled and the whole field is
    // quoted.
    EXPECT_NE(PersonsCsv(*model).find(";\"О\"\"НИЛ;СМИТ\";"), std::string::npos);

    const std::string path = folder.Path() + "table.csv";
    // With false, WriteCsv writes a new file, and throws rather than replace one that exists; true
    // replaces it.
    WriteCsv(path, csv, false);
    std::ifstream back(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), {}), csv);
    EXPECT_THROW(WriteCsv(path, "other", false), std::exception);  // not replaced unasked
    WriteCsv(path, "other", true);
    std::ifstream replaced(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(replaced), {}), "other");
}

// A summary pack's table is its ОБЩС months.
TEST(SummaryTable, ShowsTheMonthsAndTheirTotals)
{
    test::TempFolder folder;
    // Period code 6 gives the months 4 to 6, so the table has 3 month rows plus the totals row, 4
    // in all.
    const auto contents =
        ReadPack(folder.Write("pack.txt", test::RecordFile(test::RealPack({"04.00", "СВОД", 6, 2002, 3}))));
    ASSERT_TRUE(contents);
    PersonsModel model(*contents);
    ASSERT_EQ(model.columnCount(), PersonsModel::kSummaryColumns);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Месяц"));
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("апрель"));
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("июнь"));
    // Column 1 of a month row is that month's headcount.
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("10"));
    EXPECT_EQ(model.index(3, 2).data().toString().toStdString(), AmountText(contents->Persons[0].Amounts[0]));
}

}  // namespace
}  // namespace tovrin::pack_view
