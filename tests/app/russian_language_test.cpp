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
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>

#include <gtest/gtest.h>

namespace tovrin {
namespace {

class RussianLanguageTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Before the application object reads the locale.
        qputenv("LANG", "C");
        qputenv("LC_ALL", "C");
        qunsetenv("LANGUAGE");
        test::EnsureApplication();
    }
    void SetUp() override
    {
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
    folder.Write("Отчеты/pfr00.01", std::string(931, 'x'));
    QStringList buttons, headers;
    QString size, date;
    test::ModalAnswerer answerer;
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
        while (model->rowCount(root) == 0 && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(model->rowCount(root), 1);
        for (int column = 0; column < model->columnCount(root); ++column)
            headers << model->headerData(column, Qt::Horizontal).toString();
        size = model->index(0, 1, root).data().toString();
        date = model->index(0, 3, root).data().toString();
        dialog->reject();
    });
    AskExistingFile(nullptr, QStringLiteral("Выбор файла"), QString::fromStdString(folder.Path() + "Отчеты"),
                    QStringLiteral("Файлы ИС (*00.0*)"));
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Открыть"))) << buttons.join(',').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Отмена"))) << buttons.join(',').toStdString();
    EXPECT_EQ(headers,
              QStringList({QStringLiteral("Имя"), QStringLiteral("Размер"), QStringLiteral("Тип"),
                           QStringLiteral("Дата изменения")}));
    EXPECT_EQ(size, QStringLiteral("931 байт"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")).match(date).hasMatch())
        << date.toStdString();
}

}  // namespace
}  // namespace tovrin
