#include "pack_window/pack_window.h"
#include "record_check/check_list.h"
#include "record_check/check_record_file.h"
#include "results/check_window.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace tovrin {
namespace {

using test::ModalAnswerer;
using test::Press;

// Several kinds of finding, errors and warnings mixed on lines in and out of order.
const std::vector<std::tuple<int, int, std::string>> kManyFindings = {
    {3, 16, "999.50"}, {3, 15, "1.00"}, {5, 20, "\"31.02.2003\""}, {12, 2, "7"}, {5, 2, "9"}};

class CheckWindowTest : public testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    // A first-quarter pack (lines 5 and 12 its records) with line n, field k set to `value`.
    std::string Pack(std::vector<std::tuple<int, int, std::string>> changes = {})
    {
        auto lines = test::RealPack({"04.00", "ИН30", 5, 2002, 2});
        for (const auto& [n, k, value] : changes)
            test::SetField(lines, n, k, value);
        return folder.Write("pfr00.01", test::RecordFile(lines));
    }

    std::unique_ptr<CheckWindow> Open(const std::string& path)
    {
        return std::make_unique<CheckWindow>(path, record_check::CheckRecordFile(path), nullptr);
    }

    test::TempFolder folder;
};

TEST_F(CheckWindowTest, VerdictFirst)
{
    EXPECT_EQ(Open(Pack())->Verdict(), QStringLiteral("Ошибок нет: фонд примет файл по формату"));
    EXPECT_EQ(Open(Pack({{3, 15, "1.00"}, {5, 20, "\"31.02.2003\""}, {12, 2, "7"}}))->Verdict(),
              QStringLiteral("3 ошибки: фонд не примет файл"));
    EXPECT_EQ(Open(Pack({{3, 16, "999.50"}}))->Verdict(),
              QStringLiteral("Ошибок нет: фонд примет файл по формату (1 предупреждение)"));
}

// «Таблицы пачки…» opens the pack window on the checked file, beside the check window.
TEST_F(CheckWindowTest, OpensThePackAsTables)
{
    auto window = Open(Pack({{12, 2, "7"}}));
    window->show();
    window->findChild<QPushButton*>(QStringLiteral("PackTables"))->click();
    const auto opened = window->findChildren<PackWindow*>();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front()->isVisible());
    EXPECT_EQ(opened.front()->Verdict(), QStringLiteral("Фонд не примет файл: 1 ошибка"));
}

TEST_F(CheckWindowTest, GroupsByKindErrorsFirstAndShowsTheChosenLineWithItsFieldMarked)
{
    // A warning of the kind «Суммы» (line 3) and an error of the kind «Вид полей» (line 5).
    const auto window = Open(Pack({{3, 16, "999.50"}, {5, 20, "\"31.02.2003\""}}));
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("Findings"));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).startsWith(QStringLiteral("Вид полей")));
    EXPECT_TRUE(tree->topLevelItem(1)->text(0).startsWith(QStringLiteral("Суммы")));
    QTreeWidgetItem* error = tree->topLevelItem(0)->child(0);
    EXPECT_EQ(error->text(0), QStringLiteral("5"));
    EXPECT_TRUE(error->text(2).startsWith(QStringLiteral("ошибка: поле 20 (дата заполнения)")));

    tree->setCurrentItem(error);
    const QString line = window->ShownLine();
    EXPECT_TRUE(line.startsWith(QStringLiteral("\"ИН30\",1,\"ИСХД\""))) << line.toStdString();
    const auto marks = window->LineView()->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].cursor.selectedText(), QStringLiteral("\"31.02.2003\""));
}

// What a person sees of the list: each group's heading painted on its row, a finding too long
// for its column whole in its tooltip, the findings of a group in the order of their lines,
// the line's title back to its hint on a heading, and Enter in the list pressing no button.
TEST_F(CheckWindowTest, HeadingsArePaintedFindingsAreWholeAndInLineOrder)
{
    const std::string path = Pack(kManyFindings);
    const auto window = Open(path);
    window->resize(520, 420);
    window->show();
    QCoreApplication::processEvents();
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("Findings"));
    const QImage painted = tree->viewport()->grab().toImage();
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        const QRect row = tree->visualItemRect(group);
        int dark = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= std::min(row.right(), painted.width() - 1); ++x)
                dark += qGray(painted.pixel(x, y)) < 100;
        EXPECT_GT(dark, 20) << "heading " << g << " is blank";
        long long previous = 0;
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* finding = group->child(i);
            if (finding->text(0).isEmpty())
                continue;  // «ещё … не показаны»
            EXPECT_GE(finding->text(0).toLongLong(), previous) << group->text(0).toStdString();
            previous = finding->text(0).toLongLong();
            EXPECT_EQ(finding->toolTip(2), finding->text(2));
        }
    }
    QLabel* title = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Выберите")))
            title = label;
    }
    ASSERT_NE(title, nullptr);
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_TRUE(title->text().startsWith(QStringLiteral("Строка "))) << title->text().toStdString();
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_EQ(title->text(), QStringLiteral("Выберите находку, чтобы увидеть её строку."));
    EXPECT_TRUE(window->ShownLine().isEmpty());

    tree->setFocus();
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    ModalAnswerer none;  // a save would ask or tell in a box: none may come
    QTest::keyClick(tree, Qt::Key_Return);
    QTest::keyClick(tree, Qt::Key_Enter);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(record_check::CheckListPath(path)));
}

// Errors and warnings of one kind stand in the order of their lines, not errors first.
TEST_F(CheckWindowTest, AGroupsFindingsAreInTheOrderOfTheirLines)
{
    record_check::CheckReport report;
    const auto add = [&report](long long line, record_check::Severity level) {
        report.Add({line, 1, level, record_check::FindingKind::Sum, "находка " + std::to_string(line)});
    };
    add(9, record_check::Severity::Error);
    add(2, record_check::Severity::Warning);
    add(5, record_check::Severity::Error);
    add(3, record_check::Severity::Warning);
    CheckWindow window(Pack(), report, nullptr);
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("Findings"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QStringList lines;
    for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i)
        lines << tree->topLevelItem(0)->child(i)->text(0);
    EXPECT_EQ(lines, QStringList({"2", "3", "5", "9"}));
}

TEST_F(CheckWindowTest, SavesTheListBesideTheFileAskingBeforeItReplacesOne)
{
    const std::string path = Pack({{3, 15, "1.00"}});
    const auto window = Open(path);
    auto* save = window->findChild<QPushButton*>(QStringLiteral("SaveList"));
    const std::string list = record_check::CheckListPath(path);
    {
        ModalAnswerer answers;
        answers.Then(Press(QStringLiteral("OK")));
        save->click();
    }
    const std::string saved = test::ReadAll(list);
    EXPECT_EQ(saved.find(path + ": 1 ошибка: фонд не примет файл\n" + path + ":3:"), 0U) << saved;

    folder.Write("pfr00.01.check.txt", "the user's own");
    {
        ModalAnswerer answers;
        answers.Then(Press(QStringLiteral("&Нет")));
        save->click();
        ASSERT_EQ(answers.Seen().size(), 1U);
        EXPECT_TRUE(test::HasBoxKind(answers.Seen()[0], test::BoxKind::Warning));
    }
    EXPECT_EQ(test::ReadAll(list), "the user's own");
    {
        ModalAnswerer answers;
        answers.Then(Press(QStringLiteral("&Да"))).Then(Press(QStringLiteral("OK")));
        save->click();
    }
    EXPECT_EQ(test::ReadAll(list), saved);
}

// A file named in code page 1251: its list is saved beside it under its bytes with an ending,
// and the boxes name both decoded.
TEST_F(CheckWindowTest, SavesTheListOfAFileNamedInCodePage1251ByItsBytes)
{
    const std::string odd = folder.Write("\xcf\xd4\xd0"
                                         "00.01",
                                         test::ReadAll(Pack({{3, 15, "1.00"}})));
    const auto window = Open(odd);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Проверка файла ПФР00.01 (имя в кодировке Windows-1251)"));
    auto* save = window->findChild<QPushButton*>(QStringLiteral("SaveList"));
    {
        ModalAnswerer answers;
        answers.Then(Press(QStringLiteral("OK")));
        save->click();
        ASSERT_EQ(answers.Seen().size(), 1U);
        EXPECT_TRUE(answers.Seen()[0].text.contains(QStringLiteral("ПФР00.01.check.txt")))
            << answers.Seen()[0].text.toStdString();
    }
    const std::string list = record_check::CheckListPath(odd);
    EXPECT_EQ(list, odd + ".check.txt");
    EXPECT_EQ(test::ReadAll(list).find(odd + ": 1 ошибка"), 0U);
    {
        ModalAnswerer answers;
        answers.Then(Press(QStringLiteral("&Нет")));
        save->click();
        ASSERT_EQ(answers.Seen().size(), 1U);
        EXPECT_TRUE(answers.Seen()[0].text.contains(QStringLiteral("ПФР00.01.check.txt")));
        EXPECT_TRUE(answers.Seen()[0].text.endsWith(QStringLiteral("существует. Перезаписать?")));
    }
}

}  // namespace
}  // namespace tovrin
