#include "record_check/check_list.h"
#include "record_check/check_record_file.h"
#include "results/check_window.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace tovrin {
namespace {

using test::ModalAnswerer;
using test::Press;

class CheckWindowTest : public testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    // A first-quarter pack (lines 5 and 12 its records) with line n, field k set to `value`.
    std::string Pack(std::vector<std::tuple<int, int, std::string>> changes = {})
    {
        auto lines = test::RealPack({"04.00", "ИН30", 5, 2002, 2});
        for (const auto& [n, k, value] : changes) {
            std::string& line = lines[static_cast<std::size_t>(n - 1)];
            std::size_t start = 0;
            for (int i = 1; i < k; ++i)
                start = line.find(',', start) + 1;
            const std::size_t end = line.find(',', start);
            line.replace(start, (end == std::string::npos ? line.size() : end) - start, value);
        }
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

TEST_F(CheckWindowTest, GroupsByKindErrorsFirstAndShowsTheChosenLineWithItsFieldMarked)
{
    // A warning of the kind «Суммы» (line 3) and an error of the kind «Вид полей» (line 5).
    const auto window = Open(Pack({{3, 16, "999.50"}, {5, 20, "\"31.02.2003\""}}));
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("Findings"));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_TRUE(tree->topLevelItem(0)->text(2).startsWith(QStringLiteral("Вид полей")));
    EXPECT_TRUE(tree->topLevelItem(1)->text(2).startsWith(QStringLiteral("Суммы")));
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

}  // namespace
}  // namespace tovrin
