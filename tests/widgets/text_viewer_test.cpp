// The program's own text viewer: the file's UTF-8 text, read-only, and its search.
#include "tests/support/modal_answerer.h"
#include "tests/support/temp_folder.h"
#include "widgets/text_viewer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <memory>

namespace tovrin::ui {
namespace {

// Each test gets a new viewer and a two-line file with CRLF line ends in a fresh temporary folder.
class TextViewerTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        viewer = std::make_unique<TextViewer>(nullptr);
        path = QString::fromStdString(folder.Write("convert.txt", "\"ИНДС\",\"ИВАНОВ\"\r\n\"СТАЖ\",\"иванов\"\r\n"));
    }
    // The widgets are found by object name, so the tests depend on those names.
    QPlainTextEdit* Text() const { return viewer->findChild<QPlainTextEdit*>(QStringLiteral("Text")); }
    // The line and column where the selection starts.
    std::pair<int, int> Selected() const
    {
        const QTextCursor cursor = Text()->textCursor();
        QTextCursor start(Text()->document());
        start.setPosition(cursor.selectionStart());
        return {start.blockNumber(), start.positionInBlock()};
    }
    // Setting the search field's text is all that Search does; FindNext then searches for it.
    void Search(const QString& text) { viewer->findChild<QLineEdit*>(QStringLiteral("FindText"))->setText(text); }

    test::TempFolder folder;
    QString path;
    std::unique_ptr<TextViewer> viewer;
};

TEST_F(TextViewerTest, ShowsTheFilesTextReadOnlyInAFixedPitchFont)
{
    ASSERT_TRUE(viewer->Load(path));
    // The CRLF line ends come back as plain "\n".
    EXPECT_EQ(Text()->toPlainText(), QStringLiteral("\"ИНДС\",\"ИВАНОВ\"\n\"СТАЖ\",\"иванов\"\n"));
    EXPECT_TRUE(Text()->isReadOnly());
    // The face the package depends on, whatever "monospace" means on this machine.
    EXPECT_EQ(QFontInfo(Text()->font()).family(), QStringLiteral("Liberation Mono"))
        << "fonts-liberation2 missing? (scripts/install-deps.sh test installs it)";
    EXPECT_TRUE(QFontInfo(Text()->font()).fixedPitch());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Просмотр: convert.txt"));
}

TEST_F(TextViewerTest, FindsIgnoringCaseForwardsAndBackwardsGoingRoundTheEnds)
{
    viewer->Load(path);
    Search(QStringLiteral("иванов"));
    const std::vector<std::pair<bool, std::pair<int, int>>> steps = {
        {false, {0, 8}}, {false, {1, 8}}, {false, {0, 8}}, {true, {1, 8}}, {true, {0, 8}}};
    for (const auto& [backwards, at] : steps) {
        EXPECT_TRUE(viewer->FindNext(backwards));
        EXPECT_EQ(Selected(), at);
        // Both sides are uppercased, so the line of either case passes.
        EXPECT_EQ(Text()->textCursor().selectedText().toUpper(), QStringLiteral("ИВАНОВ"));
    }
    Search(QStringLiteral("ПЕТРОВ"));
    // With no match, FindNext fails and says so in the FindNote label.
    EXPECT_FALSE(viewer->FindNext());
    EXPECT_EQ(viewer->findChild<QLabel*>(QStringLiteral("FindNote"))->text(), QStringLiteral("Текст не найден"));
}

TEST_F(TextViewerTest, AFileThatCannotBeReadIsSaidInPlaceOfItsText)
{
    // The file does not exist, so Load fails and its message takes the text's place.
    EXPECT_FALSE(viewer->Load(QString::fromStdString(folder.Path() + "missing.txt")));
    EXPECT_TRUE(Text()->toPlainText().startsWith(QStringLiteral("Не удалось прочитать файл ")));
    // The reason in Russian, not the system's English text.
    EXPECT_TRUE(Text()->toPlainText().endsWith(QStringLiteral("missing.txt: нет такого файла или папки.")))
        << Text()->toPlainText().toStdString();
}

}  // namespace
}  // namespace tovrin::ui
