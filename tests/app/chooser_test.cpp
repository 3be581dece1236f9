/*
 * Tests the file and folder choosers and the dialogs behind them. ChooserTest replaces the dialog
 * with a lambda that records each call's title, start and filter and answers from a queue, so
 * Browse can be driven without opening a window. The other tests open real QFileDialog windows
 * through AskExistingFile and AskExistingFolder and act on them inside a ModalAnswerer callback.
 * The byte-name cases build folders holding names that are not UTF-8 and check that the dialog's
 * extra list, byteNameList, shows them in readable form and that choosing one returns the original
 * bytes.
 */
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
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace tovrin {
namespace {

// A chooser whose dialog answers from a list and notes how it was opened.
class ChooserTest : public testing::Test {
protected:
    // Widgets cannot be built before a QApplication exists.
    void SetUp() override { test::EnsureApplication(); }

    FileChooser::Dialog FileDialog()
    {
        // Each call takes the front answer, and an empty QString stands for a cancelled dialog;
        // answers must hold at least one entry for every dialog opened.
        return [this](QWidget*, const QString& title, const std::string& start, const QString& filter) {
            calls.push_back({title, QString::fromStdString(start), filter});
            const QString answer = answers.front();
            answers.erase(answers.begin());
            return answer.toStdString();
        };
    }

    // Each entry is {title, start folder, filter} for one opening of the dialog.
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

    // Three Browse calls: cancel, choose a path that contains a blank, then cancel. The second
    // call still starts at the initial folder because the first choice was cancelled, and the
    // third starts at the chosen file. AfterDialog fires after each call, carrying the current
    // choice even when the dialog was cancelled: empty before anything was chosen.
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
    // The button click and Alt+Down each open the dialog once, using up the two empty answers.
    chooser.findChild<QToolButton*>()->click();
    auto* box = chooser.findChild<QLineEdit*>();
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
    QApplication::sendEvent(box, &altDown);
    EXPECT_EQ(calls.size(), 2u);
    // The box is read-only, so typing cannot change the chosen path.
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
    // The first Browse starts at this folder; the second starts at the folder chosen by the first.
    chooser.SetInitialFolder("D:/Data");
    chooser.Browse();
    chooser.Browse();
    // The second Browse was cancelled, so the first answer stays, shown without quotes.
    EXPECT_EQ(chooser.text(), QStringLiteral("/srv/out"));
    EXPECT_EQ(starts, std::vector<QString>({QStringLiteral("D:/Data"), QStringLiteral("/srv/out")}));
}

// Qt's own dialog: every detail column (size, kind, date) is as wide as what it shows.
void ExpectReadableColumns(const std::function<void()>& open, const std::string& folder)
{
    // seen proves that the dialog actually appeared; a failed ASSERT inside the callback returns
    // only from the callback.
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
        // The file system model fills its rows asynchronously, so events are processed for up to 5
        // seconds until the root has rows whose contents the columns can be measured against.
        while (view->model()->rowCount(root) == 0 && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_GT(view->model()->rowCount(root), 0) << folder;
        QCoreApplication::processEvents();
        const QHeaderView* header = view->header();
        // Column 0, the name, is skipped; every other column must be at least as wide as its
        // contents' size hint and must end within the viewport, allowing one pixel.
        for (int column = 1; column < header->count(); ++column) {
            EXPECT_GE(header->sectionSize(column), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column))
                << "column " << column;
            EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                      view->viewport()->width() + 1)
                << "column " << column;
        }
        // Rejecting closes the dialog so that open() returns and seen can be checked.
        dialog->reject();
    });
    open();
    EXPECT_TRUE(seen);
}

TEST(FileDialogs, OpenAtASizeAtWhichTheirDetailColumnsCanBeRead)
{
    test::EnsureApplication();
    test::TempFolder folder;
    // A file of 931 bytes and a subfolder give the size, kind and date columns something to show.
    folder.Write("Отчеты/pfr00.01", std::string(931, 'x'));
    folder.Write("Отчеты/Архив за 2001 год/pfr00.02", "x");
    const std::string shown = folder.Path() + "Отчеты";
    ExpectReadableColumns(
        [&] { AskExistingFile(nullptr, QStringLiteral("Выбор файла"), shown, QStringLiteral("Файлы ИС (*00.0*)")); },
        folder.Path());
    ExpectReadableColumns([&] { AskExistingFolder(nullptr, QStringLiteral("Выбор папки"), shown); }, folder.Path());
}

// Names as old DOS and Windows tools left them: code page 1251 bytes.
const std::string kOddFile = "\xcf\xd4\xd0"
                             "00.01";                   // ПФР00.01
const std::string kOddFolder = "\xc0\xf0\xf5\xe8\xe2";  // Архив
const QString kMark = QStringLiteral(" (имя в кодировке Windows-1251)");

struct ByteNameCase {
    const char* name;
    bool folderDialog;
    std::string start;      // under the temp folder
    QStringList listed;     // the list of names Qt cannot show, where the dialog opens
    QStringList activated;  // entries activated in turn with Enter
    QString selected;       // then this entry selected (empty: none)
    bool pressChoose;       // then «Выбрать»
    std::string chosen;     // under the temp folder
};

void PrintTo(const ByteNameCase& c, std::ostream* os) { *os << c.name; }

class ByteNameDialogTest : public testing::TestWithParam<ByteNameCase> {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        // This name is UTF-8, so Qt's own view shows it and it never appears in byteNameList.
        folder.Write("pfr00.01", "x");
        folder.Write(kOddFile, "x");
        folder.Write("\xcf\xd4\xd0.txt", "x");  // not a record file's name: filtered out
        folder.Write(kOddFolder
                         + "/\xcf\xd4\xd0"
                           "00.02",
                     "x");
        folder.Write(kOddFolder + "/inner00.03", "x");
    }

    test::TempFolder folder;
};

TEST_P(ByteNameDialogTest, ListsAndReturnsNamesThatAreNotUtf8AsBytes)
{
    const ByteNameCase& c = GetParam();
    test::ModalAnswerer answerer;
    answerer.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Rejects the dialog if it is still open when the callback ends, including after an ASSERT
        // has returned early, so that the Ask call below can return.
        const auto close = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("byteNameList"));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        QStringList listed;
        for (int row = 0; row < list->count(); ++row)
            listed << list->item(row)->text();
        EXPECT_EQ(listed, c.listed);
        // Enter on a folder opens it, on ".." goes up, and on a file chooses it; AFileInAFolder
        // opens the odd folder and then picks the file inside it.
        for (const QString& entry : c.activated) {
            const auto found = list->findItems(entry, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << entry.toStdString();
            list->setCurrentItem(found[0]);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(list, &enter);
        }
        if (!c.selected.isEmpty()) {
            const auto found = list->findItems(c.selected, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << c.selected.toStdString();
            list->setCurrentItem(found[0]);
        }
        // «Выбрать» accepts the current selection, or the folder entered when nothing is selected,
        // as in TheFolderEntered.
        if (c.pressChoose)
            dialog->findChild<QPushButton*>(QStringLiteral("byteNameChoose"))->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    });
    const std::string start = folder.Path() + c.start;
    const std::string chosen = c.folderDialog
        ? AskExistingFolder(nullptr, QStringLiteral("Выбор папки"), start)
        : AskExistingFile(nullptr, QStringLiteral("Выбор файла"), start, QStringLiteral("Файлы ИС (*00.0*)"));
    // The returned path is the temp folder's path joined to the same bytes that were written.
    EXPECT_EQ(chosen, folder.Path() + c.chosen);
}

const QString kArchive = QStringLiteral("Архив") + kMark;
const QString kPfr1 = QStringLiteral("ПФР00.01") + kMark;
const QString kPfr2 = QStringLiteral("ПФР00.02") + kMark;
const std::string kInnerOddFile = kOddFolder
    + "/\xcf\xd4\xd0"
      "00.02";

// Field order: name, folder dialog, start, listed, activated, selected, press «Выбрать», chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, ByteNameDialogTest,
    testing::Values(ByteNameCase{"AFile", false, "", {kArchive, kPfr1}, {kPfr1}, {}, false, kOddFile},
                    ByteNameCase{
                        "AFileInAFolder", false, "", {kArchive, kPfr1}, {kArchive, kPfr2}, {}, false, kInnerOddFile},
                    // A chosen file opens the dialog in its folder, which Qt cannot show: all of it is listed.
                    ByteNameCase{"FromAnEarlierChoice",
                                 false,
                                 kOddFolder + "/inner00.03",
                                 {QStringLiteral(".."), QStringLiteral("inner00.03"), kPfr2},
                                 {QStringLiteral(".."), kPfr1},
                                 {},
                                 false,
                                 kOddFile},
                    ByteNameCase{"AFolder", true, "", {kArchive}, {}, kArchive, true, kOddFolder},
                    ByteNameCase{"TheFolderEntered", true, "", {kArchive}, {kArchive}, {}, true, kOddFolder}),
    [](const auto& testCase) { return testCase.param.name; });

// A folder reached by typing its path and Enter shows its odd names as one clicked into does.
TEST(FileDialogs, ListOddNamesOfAFolderWhosePathWasTyped)
{
    test::EnsureApplication();
    test::TempFolder folder;
    folder.Write("Отчеты/pfr00.01", "x");
    folder.Write(kOddFile, "x");
    test::ModalAnswerer answerer;
    answerer.Then([&](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("byteNameList"));
        auto* typed = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(typed, nullptr);
        // The dialog starts in a folder whose names are all UTF-8, so the list stays hidden until
        // the typed path leads to the temp folder.
        EXPECT_FALSE(list->isVisible());
        typed->setText(QString::fromStdString(folder.Path()));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(typed, &enter);
        // Lets the dialog act on the typed path before the list is checked.
        QApplication::processEvents();
        EXPECT_TRUE(list->isVisible());
        const auto found = list->findItems(QStringLiteral("ПФР00.01") + kMark, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found[0]);
        QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list, &choose);
        // If Enter has already accepted the file, the dialog is closed and there is nothing to
        // reject.
        if (modal->isVisible())
            qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(AskExistingFile(nullptr, QStringLiteral("Выбор файла"), folder.Path() + "Отчеты/",
                              QStringLiteral("Файлы ИС (*00.0*)")),
              folder.Path() + kOddFile);
}

// Where every name is UTF-8 Qt's part shows them all and the list stays out of the way.
TEST(FileDialogs, ShowNoListOfOddNamesWhereThereAreNone)
{
    test::EnsureApplication();
    test::TempFolder folder;
    folder.Write("pfr00.01", "x");
    bool seen = false;
    test::ModalAnswerer answerer;
    answerer.Then([&](QWidget* modal) {
        seen = true;
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("byteNameList"));
        ASSERT_NE(list, nullptr);
        // The list stays hidden, and rejecting makes AskExistingFile return an empty string.
        EXPECT_FALSE(list->isVisible());
        qobject_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(
        AskExistingFile(nullptr, QStringLiteral("Выбор файла"), folder.Path(), QStringLiteral("Файлы ИС (*00.0*)")),
        "");
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace tovrin
