#include "app/file_chooser.h"
#include "app/file_dialogs.h"
#include "app/folder_chooser.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace tovrin {
namespace {

// A chooser whose dialog answers from a list and notes how it was opened.
class ChooserTest : public testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    FileChooser::Dialog FileDialog()
    {
        return [this](QWidget*, const QString& title, const std::string& start, const QString& filter) {
            calls.push_back({title, QString::fromStdString(start), filter});
            const QString answer = answers.front();
            answers.erase(answers.begin());
            return answer.toStdString();
        };
    }

    std::vector<QStringList> calls;
    std::vector<QString> answers;
};

TEST_F(ChooserTest, AFileChoiceIsShownQuotedWhenItHoldsABlankAndCancellingKeepsIt)
{
    FileChooser chooser(nullptr, FileDialog());
    QStringList afterDialog;
    QObject::connect(&chooser, &FileChooser::AfterDialog,
                     [&](const std::string& name) { afterDialog << QString::fromStdString(name); });
    chooser.SetInitialFolder("/srv/data");
    EXPECT_EQ(chooser.text(), QStringLiteral("/srv/data"));

    answers = {QString(), QStringLiteral("/srv/my data/pfr00.01"), QString()};
    chooser.Browse();
    chooser.Browse();
    EXPECT_EQ(chooser.text(), QStringLiteral("\"/srv/my data/pfr00.01\""));
    chooser.Browse();
    EXPECT_EQ(chooser.text(), QStringLiteral("\"/srv/my data/pfr00.01\""));

    const QString title = QStringLiteral("Выбор файла");
    const QString filter = QStringLiteral("Файлы ИС (*00.0*)");
    EXPECT_EQ(calls,
              std::vector<QStringList>({{title, QStringLiteral("/srv/data"), filter},
                                        {title, QStringLiteral("/srv/data"), filter},
                                        {title, QStringLiteral("/srv/my data/pfr00.01"), filter}}));
    EXPECT_EQ(
        afterDialog,
        QStringList({QString(), QStringLiteral("/srv/my data/pfr00.01"), QStringLiteral("/srv/my data/pfr00.01")}));
}

TEST_F(ChooserTest, TheBrowseButtonAndAltDownOpenTheDialogButTypingDoesNot)
{
    FileChooser chooser(nullptr, FileDialog());
    chooser.SetInitialFolder("/");
    answers = {QString(), QString()};
    chooser.findChild<QToolButton*>()->click();
    auto* box = chooser.findChild<QLineEdit*>();
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
    QApplication::sendEvent(box, &altDown);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(box->isReadOnly());
}

TEST_F(ChooserTest, AFolderChoiceIsShownAsReturnedAndCancellingKeepsIt)
{
    std::vector<QString> starts;
    std::vector<QString> folders = {QStringLiteral("/srv/out"), QString()};
    FolderChooser chooser(nullptr, [&](QWidget*, const QString&, const std::string& start) {
        starts.push_back(QString::fromStdString(start));
        const QString answer = folders.front();
        folders.erase(folders.begin());
        return answer.toStdString();
    });
    chooser.SetInitialFolder("D:/Data");
    chooser.Browse();
    chooser.Browse();
    EXPECT_EQ(chooser.text(), QStringLiteral("/srv/out"));
    EXPECT_EQ(starts, std::vector<QString>({QStringLiteral("D:/Data"), QStringLiteral("/srv/out")}));
}

// Qt's own dialog: every detail column (size, kind, date) is as wide as what it shows.
void ExpectReadableColumns(const std::function<void()>& open, const std::string& folder)
{
    bool seen = false;
    test::ModalAnswerer answerer;
    answerer.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_GE(dialog->width(), 700);
        EXPECT_GE(dialog->height(), 400);
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        const QModelIndex root = view->rootIndex();
        QElapsedTimer waited;
        waited.start();
        while (view->model()->rowCount(root) == 0 && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_GT(view->model()->rowCount(root), 0) << folder;
        QCoreApplication::processEvents();
        const QHeaderView* header = view->header();
        for (int column = 1; column < header->count(); ++column) {
            EXPECT_GE(header->sectionSize(column), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column))
                << "column " << column;
            EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                      view->viewport()->width() + 1)
                << "column " << column;
        }
        dialog->reject();
    });
    open();
    EXPECT_TRUE(seen);
}

TEST(FileDialogs, OpenAtASizeAtWhichTheirDetailColumnsCanBeRead)
{
    test::EnsureApplication();
    test::TempFolder folder;
    folder.Write("Отчеты/pfr00.01", std::string(931, 'x'));
    folder.Write("Отчеты/Архив за 2001 год/pfr00.02", "x");
    const std::string shown = folder.Path() + "Отчеты";
    ExpectReadableColumns(
        [&] { AskExistingFile(nullptr, QStringLiteral("Выбор файла"), shown, QStringLiteral("Файлы ИС (*00.0*)")); },
        folder.Path());
    ExpectReadableColumns([&] { AskExistingFolder(nullptr, QStringLiteral("Выбор папки"), shown); }, folder.Path());
}

}  // namespace
}  // namespace tovrin
