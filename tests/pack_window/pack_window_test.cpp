/*
 * Tests that drive a pack window through its widgets, from its verdict and header to the persons
 * table, the findings list, the person detail and the CSV export. The fixture builds a record file
 * from a real pack template with chosen field changes, writes it into a temporary folder, parses
 * it with ReadPack and shows a PackWindow over it. `lines` keeps the text of the last pack built,
 * so RecordLine can locate a record before a second pack is built with changes on the lines around
 * it. Dialogs the window raises are answered by a ModalAnswerer whose answers are queued before
 * the call that opens them.
 */
#include "pack_view/persons_model.h"
#include "pack_view/read_pack.h"
#include "pack_window/open_pack_window.h"
#include "pack_window/pack_window.h"
#include "pack_window/person_detail.h"
#include "pack_window/work_bars.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace tovrin {
namespace {

using test::ModalAnswerer;
using test::Press;

class PackWindowTest : public testing::Test {
protected:
    // Widgets cannot be created without an application object, so one is made sure of before each
    // test builds a window.
    void SetUp() override { test::EnsureApplication(); }

    // A pack of `people` (ИН30, the year), line n field k set to value for each change.
    std::string Pack(int people, std::vector<std::tuple<int, int, std::string>> changes = {})
    {
        // Each call replaces `lines`, so RecordLine and later SetField edits always work on the
        // pack built last.
        lines = test::RealPack({"04.00", "ИН30", 0, 2002, people});
        // Changes are applied in the given order, each by line number and field index as SetField
        // takes them.
        for (const auto& [n, k, value] : changes)
            test::SetField(lines, n, k, value);
        // Every call writes the same file name, pfr.txt, in the fixture's folder and returns its
        // path.
        return folder.Write("pfr.txt", test::RecordFile(lines));
    }

    std::unique_ptr<PackWindow> Open(const std::string& path)
    {
        // The window gets both the path and the parsed pack; ReadPack's result is dereferenced
        // directly, so the pack must be readable.
        auto window = std::make_unique<PackWindow>(path, *pack_view::ReadPack(path));
        window->show();
        // Waiting for the window to be exposed lets later checks of visibility, geometry and
        // visual rectangles see a laid-out window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // The line number of record `i` (from 1) of the last pack.
    int RecordLine(int i) const
    {
        // The trailing comma makes the prefix exact: for record 1 the text is "ИН30",1, which
        // "ИН30",10, does not match.
        const std::string start = "\"ИН30\"," + std::to_string(i) + ",";
        for (std::size_t n = 0; n < lines.size(); ++n)
            if (lines[n].rfind(start, 0) == 0)
                return static_cast<int>(n + 1);
        return 0;
    }

    // The texts of column `column` as the table shows them, top to bottom.
    static QStringList Shown(const QTableView* table, int column)
    {
        QStringList texts;
        // The view's own model is read, so any sorting and search filtering applied to the table
        // show in the order of the list.
        for (int r = 0; r < table->model()->rowCount(); ++r)
            texts << table->model()->index(r, column).data().toString();
        return texts;
    }

    // Each character as a key press carrying it.
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            // A key code of 0 with the character as text delivers Cyrillic input directly to the
            // widget, which QTest's typing does not produce.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
        }
    }

    // The folder holds every pack file a test writes.
    test::TempFolder folder;
    std::vector<std::string> lines;
};

TEST_F(PackWindowTest, VerdictInTheResultDialogsWords)
{
    // This window is a temporary and is destroyed at the end of the statement, before the broken
    // pack is opened.
    EXPECT_EQ(Open(Pack(2))->Verdict(), QStringLiteral("Фонд примет файл"));
    const std::string broken = Pack(3, {{3, 15, "1.00"}});
    lines.clear();
    auto window = Open(broken);
    // The single field change yields exactly one error, and the verdict names that count.
    EXPECT_EQ(window->Verdict(), QStringLiteral("Фонд не примет файл: 1 ошибка"));
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("Verdict"))->isVisible());
    // The head: the insurer and the pack, the difference of the totals marked.
    EXPECT_NE(window->findChild<QLabel*>(QStringLiteral("Insurer"))->text().indexOf(QStringLiteral("ИНН 7707083893")),
              -1);
    EXPECT_NE(window->findChild<QLabel*>(QStringLiteral("Pack"))->text().indexOf(QStringLiteral("2002 год")), -1);
    const auto* totals = window->findChild<QTableWidget*>(QStringLiteral("Totals"));
    ASSERT_NE(totals, nullptr);
    // Amounts in the totals table use a decimal comma; column 2 of row 0 marks a difference with a
    // leading ≠.
    EXPECT_EQ(totals->item(0, 0)->text(), QStringLiteral("1,00"));
    EXPECT_TRUE(totals->item(0, 2)->text().startsWith(QStringLiteral("≠ ")));
    EXPECT_EQ(totals->item(1, 2)->text(), QStringLiteral("нет"));
}

TEST_F(PackWindowTest, SortsAndSearchesWhatItShows)
{
    auto window = Open(Pack(5));
    QTableView* table = window->Persons();
    // Records are listed in file order, and the Итого row comes last.
    EXPECT_EQ(Shown(table, 0), (QStringList{"1", "2", "3", "4", "5", "Итого"}));
    // A click on the header of the document numbers sorts them, a second click the other way.
    const int x = table->horizontalHeader()->sectionViewportPosition(0) + 5;
    QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    const QStringList once = Shown(table, 0);
    // Either order is accepted after two clicks, because the direction of the first click is not
    // fixed here; only the toggle between the two is.
    EXPECT_TRUE(once == (QStringList{"5", "4", "3", "2", "1", "Итого"})
                || once == (QStringList{"1", "2", "3", "4", "5", "Итого"}));
    table->sortByColumn(0, Qt::DescendingOrder);
    // The Итого row stays last even when the sort is descending.
    EXPECT_EQ(Shown(table, 0), (QStringList{"5", "4", "3", "2", "1", "Итого"}));

    // Typed as a person types (QTest types only Latin letters and digits).
    Type(window->SearchBox(), QStringLiteral("иванова"));
    // The filter keeps the sort: the two matching records show as 4 then 2, with Итого still below
    // them.
    EXPECT_EQ(Shown(table, 0), (QStringList{"4", "2", "Итого"}));
    window->SearchBox()->clear();
    // keyClicks is enough here because an insurance number is made only of digits and Latin
    // characters.
    QTest::keyClicks(window->SearchBox(), QString::fromStdString(test::RealPackInsured(3)));
    EXPECT_EQ(Shown(table, 0), (QStringList{"3", "Итого"}));
    // The row seen is laid out in the visible table.
    const QRect row = table->visualRect(table->model()->index(0, 3));
    // Finding the person scrolls the table so that the remaining row lies inside the viewport.
    EXPECT_TRUE(table->viewport()->rect().intersects(row));
}

TEST_F(PackWindowTest, ChoosingAFindingSelectsItsPersonAndField)
{
    // This pack is built only so that RecordLine can find record 2's line before the changed pack
    // is written.
    Pack(3);
    const int second = RecordLine(2);
    // Its record's insurance number, its February's amount, and its March told as February again.
    auto window = Open(Pack(3, {{second, 4, "\"112-233-102 00\""}, {second + 2, 3, "1.00"}, {second + 3, 2, "2"}}));
    QListWidget* findings = window->Findings();
    ASSERT_GE(findings->count(), 2);
    // The search is cleared when it hides the finding's person.
    Type(window->SearchBox(), QStringLiteral("никто"));
    int insured = -1;
    int month = -1;
    for (int i = 0; i < findings->count(); ++i) {
        if (findings->item(i)->text().contains(QStringLiteral("контрольное число")))
            insured = i;
        if (findings->item(i)->text().startsWith(QStringLiteral("строка %1 ").arg(second + 3)))
            month = i;
    }
    ASSERT_NE(insured, -1);
    findings->setCurrentRow(insured);
    EXPECT_TRUE(window->SearchBox()->text().isEmpty());
    // Row 1 is the second record, the one the changes were made to.
    EXPECT_EQ(window->CurrentRow(), 1);
    EXPECT_EQ(window->Persons()->currentIndex().column(),
              pack_view::PersonsModel::ColumnOf(pack_view::PersonField::Insured));
    EXPECT_TRUE(window->Detail()->Title().startsWith(QStringLiteral("ИВАНОВА ИВАН ИВАНОВИЧ")));
    // Twelve month rows plus an extra row for the month that is told twice.
    EXPECT_EQ(window->Detail()->Months()->rowCount(), 13);  // twelve months and the one told twice
    EXPECT_EQ(window->Detail()->Months()->item(1, 1)->text(), QStringLiteral("1,00"));
    EXPECT_GE(window->Detail()->Findings()->count(), 2);
    ASSERT_NE(month, -1);
    findings->setCurrentRow(month);
    ASSERT_EQ(window->Detail()->Months()->selectionModel()->selectedRows().size(), 1);
    // The month told twice has a row of its own below the twelve.
    EXPECT_EQ(window->Detail()->Months()->selectionModel()->selectedRows().front().row(), 12);
    EXPECT_EQ(window->Detail()->Months()->item(12, 0)->text(), QStringLiteral("февраль"));
}

TEST_F(PackWindowTest, ShowsAPersonsWorkPeriodsAsBars)
{
    auto window = Open(Pack(2));
    // Making the first row current fills the detail pane with that person.
    window->Persons()->setCurrentIndex(window->Persons()->model()->index(0, 0));
    const WorkBars* bars = window->Detail()->Bars();
    ASSERT_EQ(bars->Labels().size(), 2);
    EXPECT_EQ(bars->Labels()[0], QStringLiteral("1: 01.01.2002 — 28.01.2002"));
    EXPECT_EQ(bars->Labels()[1], QStringLiteral("2: 01.02.2002 — 31.12.2002  льготная строка: 27-1, 23200000-1753"));
    EXPECT_TRUE(bars->isVisible());
    // One pixel of slack allows for rounding in the layout.
    EXPECT_GE(bars->height(), bars->sizeHint().height() - 1);
}

TEST_F(PackWindowTest, ExportsTheTableAsShownAndAsksBeforeReplacing)
{
    auto window = Open(Pack(3));
    // The export is sorted descending so that the test can prove it writes rows in the order
    // shown.
    window->Persons()->sortByColumn(0, Qt::DescendingOrder);
    const std::string target = folder.Path() + "table.csv";
    {
        // OK answers the message shown after a successful export.
        ModalAnswerer answers;
        answers.Then(Press(QStringLiteral("OK")));
        EXPECT_TRUE(window->ExportTo(target));
    }
    std::ifstream in(target, std::ios::binary);
    const std::string csv(std::istreambuf_iterator<char>(in), {});
    // The file starts with the UTF-8 byte order mark.
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // Rows end in CRLF and fields are separated by semicolons.
    EXPECT_NE(csv.find("\r\n3;ИСХД;" + test::RealPackInsured(3) + ";"), std::string::npos);
    EXPECT_LT(csv.find("\r\n3;"), csv.find("\r\n1;"));
    EXPECT_NE(csv.find("\r\nИтого;"), std::string::npos);

    // Asked, and told no: the file stays.
    std::ofstream(target, std::ios::binary) << "kept";
    {
        ModalAnswerer answers;
        answers.Then(Press(QStringLiteral("&Нет")));
        EXPECT_FALSE(window->ExportTo(target));
        // Exactly one dialog, the question about the existing file, is raised before the export
        // gives up.
        ASSERT_EQ(answers.Seen().size(), 1u);
        EXPECT_NE(answers.Seen()[0].text.indexOf(QStringLiteral("уже есть")), -1);
    }
    std::ifstream kept(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    {
        ModalAnswerer answers;
        // Two dialogs are answered in turn: yes to the replacement, then OK to the message that
        // follows.
        answers.Then(Press(QStringLiteral("&Да"))).Then(Press(QStringLiteral("OK")));
        EXPECT_TRUE(window->ExportTo(target));
    }
    std::ifstream replaced(target, std::ios::binary);
    // The replaced file is byte-identical to the first export of the same sorted table.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(replaced), {}), csv);
}

// A summary pack's table is its ОБЩС months, and its record is shown below throughout.
TEST_F(PackWindowTest, ShowsASummaryPacksMonths)
{
    const std::string path = folder.Write("svod.txt", test::RecordFile(test::RealPack({"04.00", "СВОД", 6, 2002, 3})));
    auto window = Open(path);
    EXPECT_EQ(window->Verdict(), QStringLiteral("Фонд примет файл"));
    // Instead of persons, the rows are the pack's three months followed by Итого.
    EXPECT_EQ(Shown(window->Persons(), 0), (QStringList{"апрель", "май", "июнь", "Итого"}));
    EXPECT_EQ(window->Persons()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Заработок"));
    EXPECT_TRUE(window->Detail()->Title().startsWith(QStringLiteral("Запись СВОД (строка 5 файла)")));
    // In the detail's months table, row 3 holds April and carries a non-empty amount.
    EXPECT_EQ(window->Detail()->Months()->item(3, 0)->text(), QStringLiteral("апрель"));
    EXPECT_FALSE(window->Detail()->Months()->item(3, 1)->text().isEmpty());
}

TEST_F(PackWindowTest, OpensFromAPathAndTellsAFileItCannotRead)
{
    // With a null parent, the window is still created and shown; the test only holds a raw pointer
    // to it.
    PackWindow* window = OpenPackWindow(nullptr, Pack(2));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    window->close();
    // The window deletes itself on close; flushing deferred deletes destroys it here, before the
    // next dialog is answered.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ModalAnswerer answers;
    answers.Then(Press(QStringLiteral("OK")));
    // A missing file gives a null window after an error box has been shown and answered.
    EXPECT_EQ(OpenPackWindow(nullptr, folder.Path() + "none.txt"), nullptr);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(HasBoxKind(answers.Seen()[0], test::BoxKind::Error));
    EXPECT_NE(answers.Seen()[0].text.indexOf(QStringLiteral("не прочитан")), -1);
}

}  // namespace
}  // namespace tovrin
