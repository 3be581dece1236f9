#include "app/file_chooser.h"
#include "app/folder_chooser.h"
#include "tests/support/modal_answerer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tovrin {
namespace {

// A chooser whose dialog answers from a list and notes how it was opened.
class ChooserTest : public testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    FileChooser::Dialog FileDialog()
    {
        return [this](QWidget*, const QString& title, const QString& start, const QString& filter) {
            calls.push_back({title, start, filter});
            const QString answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
    }

    std::vector<QStringList> calls;
    std::vector<QString> answers;
};

TEST_F(ChooserTest, AFileChoiceIsShownQuotedWhenItHoldsABlankAndCancellingKeepsIt)
{
    FileChooser chooser(nullptr, FileDialog());
    QStringList afterDialog;
    QObject::connect(&chooser, &FileChooser::AfterDialog, [&](const QString& name) { afterDialog << name; });
    chooser.SetInitialFolder(QStringLiteral("/srv/data"));
    EXPECT_EQ(chooser.text(), QStringLiteral("/srv/data"));

    answers = {QString(), QStringLiteral("/srv/my data/pfr00.01"), QString()};
    chooser.Browse();
    chooser.Browse();
    EXPECT_EQ(chooser.text(), QStringLiteral("\"/srv/my data/pfr00.01\""));
    chooser.Browse();
    EXPECT_EQ(chooser.text(), QStringLiteral("\"/srv/my data/pfr00.01\""));

    const QString title = QStringLiteral("Выбор файла");
    const QString filter = QStringLiteral("Файлы ИС (*00.0*)");
    EXPECT_EQ(calls, std::vector<QStringList>({{title, QStringLiteral("/srv/data"), filter},
                                               {title, QStringLiteral("/srv/data"), filter},
                                               {title, QStringLiteral("/srv/my data/pfr00.01"), filter}}));
    EXPECT_EQ(afterDialog, QStringList({QString(), QStringLiteral("/srv/my data/pfr00.01"),
                                        QStringLiteral("/srv/my data/pfr00.01")}));
}

TEST_F(ChooserTest, TheBrowseButtonAndAltDownOpenTheDialogButTypingDoesNot)
{
    FileChooser chooser(nullptr, FileDialog());
    chooser.SetInitialFolder(QStringLiteral("/"));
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
    FolderChooser chooser(nullptr, [&](QWidget*, const QString&, const QString& start) {
        starts.push_back(start);
        const QString answer = folders.front();
        folders.erase(folders.begin());
        return answer;
    });
    chooser.SetInitialFolder(QStringLiteral("D:/Data"));
    chooser.Browse();
    chooser.Browse();
    EXPECT_EQ(chooser.text(), QStringLiteral("/srv/out"));
    EXPECT_EQ(starts, std::vector<QString>({QStringLiteral("D:/Data"), QStringLiteral("/srv/out")}));
}

}  // namespace
}  // namespace tovrin
