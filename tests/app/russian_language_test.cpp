// Qt's own dialogs speak Russian under any locale; this program runs under the C locale.
#include "app/file_dialogs.h"
#include "app/russian_language.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>

namespace tovrin {
namespace {

class RussianLanguageTest : public testing::Test {
protected:
    // Runs once, before the suite's tests. The locale variables must be set before
    // EnsureApplication creates the application object, because that object reads the locale.
    static void SetUpTestSuite()
    {
        // Before the application object reads the locale.
        qputenv("LANG", "C");
        qputenv("LC_ALL", "C");
        // LANGUAGE can name other languages besides LANG, so it is removed.
        qunsetenv("LANGUAGE");
        test::EnsureApplication();
    }
    void SetUp() override
    {
        // Checks that the system locale is C, so any Russian text must come from SpeakRussian and
        // not from the locale.
        ASSERT_EQ(QLocale::system().language(), QLocale::C);
        ASSERT_TRUE(SpeakRussian());
    }
};

TEST_F(RussianLanguageTest, StandardButtonsAreRussian)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel | QMessageBox::Save);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), QStringLiteral("Сохранить"));
}

TEST_F(RussianLanguageTest, TheFileDialogsTextsSizesAndDatesAreRussian)
{
    test::TempFolder folder;
    // The folder holds a 931-byte file and an empty subfolder Архив, so the view should show
    // exactly two rows.
    folder.Write("Отчеты/pfr00.01", std::string(931, 'x'));
    std::filesystem::create_directories(folder.Path() + "Отчеты/Архив");
    QStringList buttons, headers, places;
    QString size, date, folderKind;
    test::ModalAnswerer answerer;
    // Runs while the file dialog is modal. It records texts and then rejects the dialog, so
    // AskExistingFile returns.
    answerer.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons << button->text();
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        QElapsedTimer waited;
        waited.start();
        // The dialog's file model fills in the background, so this polls in 20 ms steps for up to
        // 5 s until both rows appear.
        while (model->rowCount(root) < 2 && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(model->rowCount(root), 2);
        for (int column = 0; column < model->columnCount(root); ++column)
            headers << model->headerData(column, Qt::Horizontal).toString();
        // Folders first.
        folderKind = model->index(0, 2, root).data().toString();
        size = model->index(1, 1, root).data().toString();
        date = model->index(1, 3, root).data().toString();
        // Each place of the side bar fits whole beside its icon, even with the side bar
        // pushed as narrow as it goes.
        auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(sidebar, nullptr);
        if (auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter"))) {
            // A width of 1 for the side bar squeezes it to its minimum; the events let the layout
            // settle before measuring.
            splitter->setSizes({1, splitter->width()});
            QCoreApplication::processEvents();
        }
        for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
            const QString name = sidebar->model()->index(row, 0).data().toString();
            places << name;
            // Each name plus the small icon size must fit the viewport's width.
            const int icon = sidebar->style()->pixelMetric(QStyle::PM_SmallIconSize);
            EXPECT_GE(sidebar->viewport()->width(), sidebar->fontMetrics().horizontalAdvance(name) + icon)
                << name.toStdString();
        }
        dialog->reject();
    });
    AskExistingFile(nullptr, QStringLiteral("Выбор файла"), folder.Path() + "Отчеты",
                    QStringLiteral("Файлы ИС (*00.0*)"));
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Открыть"))) << buttons.join(',').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Отмена"))) << buttons.join(',').toStdString();
    EXPECT_EQ(headers,
              QStringList({QStringLiteral("Имя"), QStringLiteral("Размер"), QStringLiteral("Тип"),
                           QStringLiteral("Дата изменения")}));
    EXPECT_EQ(size, QStringLiteral("931 байт"));
    EXPECT_EQ(folderKind, QStringLiteral("Папка"));
    EXPECT_TRUE(places.contains(QStringLiteral("Компьютер"))) << places.join(',').toStdString();
    // The date must read as two-digit day, two-digit month, four-digit year, then hours and
    // minutes.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")).match(date).hasMatch())
        << date.toStdString();
}

}  // namespace
}  // namespace tovrin
