/*
 * Drives the conversion wizard through its four steps by clicking its named widgets, and answers
 * each modal window it opens from a ModalAnswerer queue whose answers run in order and whose Seen
 * list records every box. Tests then check the step reached, the state the wizard holds, the texts
 * it shows, the files left in the data and target folders, and the boxes with their kind, text and
 * buttons. The Then calls must follow the order in which the wizard opens its windows, and they
 * are queued before the click that opens them, since the boxes are answered during that click.
 * Several tests are parameterised over small case structs, each named by its name field.
 */
#include "files/temporary_file_lock.h"
#include "settings/program_folder_files.h"
#include "tests/app/wizard_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace tovrin::test {
namespace {

const QString kOk = QStringLiteral("OK");
// Button texts as Qt shows them, the ampersand marking the shortcut letter; boxes' button lists
// are compared with these.
const QString kYes = QStringLiteral("&Да");
const QString kNo = QStringLiteral("&Нет");
const QString kTitle = QStringLiteral("Перевод ИС");

// Keeps the label texts of each visited step in seen_ across calls to ExpectStep, so one test can
// check both that steps differ and that a revisited step shows the same texts again.
class WizardSteps : public WizardTest {
protected:
    // What the window shows in each step: its panels, choosers and buttons, and texts that are
    // shown whole, belong to their step and name the button the user is to press.
    void ExpectStep(int step)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(Step(), step);
        // Steps 1 and 4 show the Main panel; steps 2 and 3 show the Inform and Instrument panels
        // instead.
        const bool main = step == 1 || step == 4;
        EXPECT_EQ(Shown("Main"), main);
        EXPECT_EQ(Shown("Inform"), !main);
        EXPECT_EQ(Shown("Instrument"), !main);
        // isVisibleTo checks each chooser is set to show within Instrument even in steps 1 and 4,
        // when that panel itself is hidden.
        EXPECT_EQ(Widget("FilenameEdit1")->isVisibleTo(Widget("Instrument")), step <= 2);
        EXPECT_EQ(Widget("DirectoryEdit1")->isVisibleTo(Widget("Instrument")), step >= 3);
        EXPECT_EQ(Widget("BBack")->isEnabled(), step > 1);
        EXPECT_EQ(Text("BForward"), step == 4 ? QStringLiteral("Готово") : QStringLiteral("Далее >"));

        // Main steps are read through their header and two texts, side steps through caption, text
        // and message labels; each list has three names, which the comparison below relies on.
        const auto names = main ? std::vector<const char*>{"MainHeader", "MainText1", "MainText2"}
                                : std::vector<const char*>{"LCaption", "LText", "LMessage"};
        QStringList texts;
        std::vector<QRect> placed;
        for (const char* name : names) {
            SCOPED_TRACE(name);
            const auto* label = qobject_cast<QLabel*>(Widget(name));
            ASSERT_NE(label, nullptr);
            texts << label->text();
            EXPECT_TRUE(label->isVisible());
            EXPECT_FALSE(label->text().trimmed().isEmpty());
            // Nothing of the text is cut: the label holds it, and its panel holds the label.
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_GE(label->height(), label->sizeHint().height());
            // Each explicit line of the text, measured in the label's own font, must fit its
            // width; a failing line is printed.
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
                << "label " << label->geometry().bottom() << " panel " << label->parentWidget()->height();
            if (main) {
                // On the main panel every label starts right of the Reclama picture, so the
                // picture covers no text.
                EXPECT_GT(label->x(), Widget("Reclama")->geometry().right());
            }
            // The labels lie on two panels: compared where they are in the window.
            const QRect inWindow(label->mapTo(wizard.get(), QPoint(0, 0)), label->size());
            // Each label is compared with all placed before it, so three labels give three pairs.
            for (const QRect& other : placed)
                EXPECT_FALSE(inWindow.intersects(other));
            placed.push_back(inWindow);
        }
        // The label above the chooser leaves the chooser and its button free.
        if (!main) {
            for (const char* control : {"FilenameEdit1", "BObzor"})
                EXPECT_FALSE(Widget("LMessage")->geometry().intersects(Widget(control)->geometry())) << control;
        }

        // A button named in the texts is the one that goes on, as this step shows it.
        int named = 0;
        // Takes each run between double quotes; a quoted "Далее" passes against the button "Далее
        // >" because the button starts with it and a space.
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
        for (auto it = quoted.globalMatch(texts.join(QLatin1Char('\n'))); it.hasNext(); ++named) {
            const QString button = it.next().captured(1);
            EXPECT_TRUE(Text("BForward") == button || Text("BForward").startsWith(button + QLatin1Char(' ')))
                << button.toStdString() << " vs " << Text("BForward").toStdString();
        }
        // The main steps name exactly one button in their texts, the side steps none.
        EXPECT_EQ(named, main ? 1 : 0);

        // Each step has texts of its own, and coming back to a step brings its texts back.
        const int sharing = step == 1 ? 4 : step == 4 ? 1 : step == 2 ? 3 : 2;
        if (const auto other = seen_.find(sharing); other != seen_.end()) {
            for (int i = 0; i < 3; ++i)
                EXPECT_NE(texts[i], other->second[i]) << names[std::size_t(i)] << " as in step " << sharing;
        }
        // The first visit stores the texts; any later visit must show them unchanged.
        if (const auto before = seen_.find(step); before != seen_.end())
            EXPECT_EQ(texts, before->second);
        else
            seen_[step] = texts;
    }

private:
    std::map<int, QStringList> seen_;
};

TEST_F(WizardSteps, GoesForwardAndBackThroughEveryStepKeepingTheChoices)
{
    const std::string source = data.Write("pfr00.01", File2001());
    // The folder is not created here; step 4 is reached all the same, and nothing is written since
    // Готово is never pressed.
    const std::string folder = data.Path() + "out";
    Open();
    ExpectStep(1);
    Click("BForward");
    ExpectStep(2);
    ChooseFile(source);
    Click("BForward");
    ExpectStep(3);
    ChooseFolder(folder);
    Click("BForward");
    ExpectStep(4);
    EXPECT_EQ(Text("MainText2"),
              QString::fromStdString("Перевод файла\n" + source + "\nв формат 4.0 и запись в папку\n" + folder + "/"));
    EXPECT_EQ(State().TargetDir, folder + "/");
    EXPECT_EQ(State().TargetName, "pfr00.01");

    // Going back through every step must leave the chosen file and folder in State and in both
    // choosers.
    Click("BBack");
    ExpectStep(3);
    Click("BBack");
    ExpectStep(2);
    Click("BBack");
    ExpectStep(1);
    EXPECT_EQ(State().SourcePath, source);
    EXPECT_EQ(Text("FilenameEdit1"), QString::fromStdString(source));
    EXPECT_EQ(Text("DirectoryEdit1"), QString::fromStdString(folder));

    // The way forward again needs no new choice.
    Click("BForward");
    Click("BForward");
    Click("BForward");
    ExpectStep(4);
    // One file dialog in all: neither the way back nor the second way forward opened another.
    EXPECT_EQ(fileDialogs.size(), 1u);
    // Reaching step 4 writes nothing; only Готово converts.
    EXPECT_FALSE(std::filesystem::exists(folder + "/pfr00.01"));
}

struct RefusedCase {
    std::string name;
    std::string content;  // empty: no file chosen
};

// gtest uses PrintTo to show a parameter in failure messages, here only the case name.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedSourceTest : public WizardTest, public testing::WithParamInterface<RefusedCase> { };

TEST_P(RefusedSourceTest, SaysSoAndStaysInStep2)
{
    Open();
    Click("BForward");
    // With no file chosen path stays empty, so the expected text reads "Файл  не выбран" with two
    // spaces.
    std::string path;
    if (!GetParam().content.empty()) {
        path = data.Write("notes00.01", GetParam().content);
        ChooseFile(path);
    }
    // Queued before the click: the box opens and is answered inside Click, and Seen is read once
    // Click returns.
    ModalAnswerer answers;
    answers.Then(Press(kOk));
    Click("BForward");
    EXPECT_EQ(Step(), 2);
    ASSERT_EQ(answers.Seen().size(), 1u);
    const SeenModal& box = answers.Seen()[0];
    EXPECT_TRUE(test::HasBoxKind(box, test::BoxKind::TitledNote));
    // A note with only OK: the wizard stays in step 2 whatever is pressed.
    EXPECT_EQ(box.buttons, QStringList{kOk});
    // The sentence comes first; the reason recognition gives, if any, follows it.
    EXPECT_TRUE(box.text.startsWith(QString::fromStdString("Файл " + path + " не выбран или не является файлом ИС.")))
        << box.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedSourceTest,
                         testing::Values(RefusedCase{"NoFileChosen", ""},
                                         RefusedCase{"NotARecordFile", "просто текст\r\n"}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(WizardTest, AnUnreadableSourceIsAnErrorReportAndStep2Stays)
{
    const std::string source = data.Write("pfr00.01", File2001());
    Open();
    Click("BForward");
    ChooseFile(source);
    // Removing the chosen file before going on leaves a path that cannot be read, which gives an
    // error box rather than the note of a refused file.
    std::filesystem::remove(source);
    ModalAnswerer answers;
    answers.Then(Press(kOk));
    Click("BForward");
    EXPECT_EQ(Step(), 2);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(test::HasBoxKind(answers.Seen()[0], test::BoxKind::TitledError));
}

// Names in code page 1251 bytes, as old Windows tools left them: the wizard keeps the bytes,
// converts the file into such a folder and shows both names decoded.
TEST_F(WizardTest, ConvertsAFileWhoseNamesAreNotUtf8)
{
    const std::string name = "\xcf\xd4\xd0"
                             "00.01";                                                   // ПФР00.01
    const std::string source = data.Write("\xc0\xf0\xf5\xe8\xe2/" + name, File2001());  // Архив/
    const std::string folder = data.Path() + "\xc2\xfb\xf5\xee\xe4";                    // Выход
    std::filesystem::create_directories(folder);
    Open();
    GoToStep4(source, folder);
    // State keeps the names as the very bytes written, while the choosers show them decoded with a
    // mark after them.
    EXPECT_EQ(State().SourcePath, source);
    EXPECT_EQ(State().SourceName, name);
    EXPECT_EQ(State().TargetDir, folder + "/");
    const QString mark = QStringLiteral(" (имя в кодировке Windows-1251)");
    EXPECT_EQ(Text("FilenameEdit1"), QString::fromStdString(data.Path()) + QStringLiteral("Архив/ПФР00.01") + mark);
    EXPECT_EQ(Text("DirectoryEdit1"), QString::fromStdString(data.Path()) + QStringLiteral("Выход") + mark);
    // The summary may hold the name in its tooltip or its text, so both are searched; a
    // replacement character would show an undecoded byte.
    const QString summary = qobject_cast<QLabel*>(Widget("MainText2"))->toolTip() + Text("MainText2");
    EXPECT_TRUE(summary.contains(QStringLiteral("ПФР00.01"))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QChar::ReplacementCharacter)) << summary.toStdString();

    ModalAnswerer answers;
    answers.Then(Press(QStringLiteral("Выход")));
    Click("BForward");
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].className, QStringLiteral("tovrin::TMessageForm"));
    // The new file lies under the byte name, and the source is left byte for byte as it was.
    EXPECT_FALSE(test::ReadAll(folder + "/" + name).empty());
    EXPECT_EQ(test::ReadAll(source), File2001());
    // Leaving the result window by Выход hides the wizard.
    EXPECT_FALSE(wizard->isVisible());
}

// Counts the opens for reading of each file.
class CountingReads : public SystemCalls {
public:
    int Open(const char* path, int flags, mode_t mode) const override
    {
        // O_ACCMODE masks out flags such as O_CREAT, so only opens that are read-only count; write
        // and read-write opens pass uncounted.
        if ((flags & O_ACCMODE) == O_RDONLY)
            ++reads_[path];
        return SystemCalls::Open(path, flags, mode);
    }
    int Reads(const std::string& path) const
    {
        const auto found = reads_.find(path);
        // A path never opened for reading gives 0.
        return found == reads_.end() ? 0 : found->second;
    }

private:
    // Open is const in the interface yet must count, hence mutable.
    mutable std::map<std::string, int> reads_;
};

// A file the fund would refuse says so first thing after the conversion, and its findings come
// from what the conversion found: the new file is not read again.
TEST_F(WizardTest, TheResultLeadsWithTheVerdictAndItsFindingsNeedNoSecondRead)
{
    // A record without surname and name: the conversion passes it without a warning, the fund
    // does not.
    std::string bytes = File2001();
    // Cp866 gives the bytes as they stand in the file, so the search and the replacement work on
    // the encoded text.
    const std::string names = Cp866(",\"ИВАНОВ\",\"ИВАН\",");
    const auto at = bytes.find(names);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, names.size(), ",\"\",\"\",");
    const std::string source = data.Write("pfr00.01", bytes);
    const std::string folder = OutFolder();
    const CountingReads counting;
    // Set before Open, which hands the calls to the wizard.
    calls = &counting;
    Open();
    GoToStep4(source, folder);
    QString verdict;
    QString findings;
    ModalAnswerer answers;
    // The first answer reads the verdict, opens the findings, whose window the second answer meets
    // and closes, and then leaves the result form by BExit.
    answers
        .Then([&verdict](QWidget* form) {
            verdict = form->findChild<QLabel*>(QStringLiteral("LVerdict"))->text();
            form->findChild<QPushButton*>(QStringLiteral("BFindings"))->click();
            form->findChild<QPushButton*>(QStringLiteral("BExit"))->click();
        })
        .Then([&findings](QWidget* window) {
            findings = window->metaObject()->className();
            window->close();
        });
    Click("BForward");
    ASSERT_EQ(answers.Seen().size(), 2u);
    EXPECT_EQ(answers.Seen()[0].className, QStringLiteral("tovrin::TMessageForm"));
    EXPECT_EQ(verdict, QStringLiteral("Фонд не примет файл: 1 ошибка"));
    EXPECT_EQ(findings, QStringLiteral("tovrin::CheckWindow"));
    // A positive count for the source shows the counter is in use, so zero reads of the new file
    // mean the findings came from the conversion itself.
    EXPECT_GT(counting.Reads(source), 0) << "the conversion reads through the counted calls";
    EXPECT_EQ(counting.Reads(folder + "/pfr00.01"), 0);
    EXPECT_FALSE(ReadAll(folder + "/pfr00.01").empty());
}

// A file replaced between step 2 and «Готово» (a new export over the old one) is not
// converted: its head was read from the old one.
TEST_F(WizardTest, AFileReplacedAfterItWasRecognisedIsNotConverted)
{
    const std::string source = data.Write("pfr00.01", File2001());
    const std::string folder = OutFolder();
    Open();
    GoToStep4(source, folder);
    // Writing another format's content over the path after step 4 makes the file differ from the
    // one recognised at step 2.
    data.Write("pfr00.01", File2000());
    ModalAnswerer answers;
    answers.Then(Press(kOk));
    Click("BForward");
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(answers.Seen()[0].text.contains(QStringLiteral("изменился или заменён другим")))
        << answers.Seen()[0].text.toStdString();
    // Nothing is written and the wizard stays in step 4 after the OK.
    EXPECT_FALSE(std::filesystem::exists(folder + "/pfr00.01"));
    EXPECT_EQ(Step(), 4);
}

struct TargetFolderCase {
    std::string name;
    std::string chosen;  // "{data}" is the data folder
    std::string targetDir;
};

void PrintTo(const TargetFolderCase& c, std::ostream* os) { *os << c.name; }

class TargetFolderTest : public WizardTest, public testing::WithParamInterface<TargetFolderCase> { };

TEST_P(TargetFolderTest, EndsTheFolderInASlash)
{
    auto expand = [this](std::string text) {
        // Replaces a leading six-character {data} by the data folder path, so "{data}out" becomes
        // that path followed by out.
        if (text.starts_with("{data}"))
            text.replace(0, 6, data.Path());
        return text;
    };
    const std::string source = data.Write("in/pfr00.01", File2001());
    Open();
    GoToStep4(source, expand(GetParam().chosen));
    EXPECT_EQ(State().TargetDir, expand(GetParam().targetDir));
}

INSTANTIATE_TEST_SUITE_P(Cases, TargetFolderTest,
                         testing::Values(TargetFolderCase{"Root", "/", "/"},
                                         TargetFolderCase{"WithoutSlash", "{data}out", "{data}out/"},
                                         TargetFolderCase{"WithSlash", "{data}out/", "{data}out/"}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(WizardTest, AnEmptyFolderIsNotChosen)
{
    // An empty sPathGNI gives the folder chooser no start, so going on from step 3 without a
    // choice meets the empty-folder message.
    program.Write("VELTA.INI", "[Main]\r\nsPathGNI=\r\n");
    const std::string source = data.Write("pfr00.01", File2001());
    Open();
    Click("BForward");
    ChooseFile(source);
    Click("BForward");
    ModalAnswerer answers;
    answers.Then(Press(kOk));
    Click("BForward");
    EXPECT_EQ(Step(), 3);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].text, QStringLiteral("Не выбрана папка."));
    EXPECT_EQ(answers.Seen()[0].caption, kTitle);
}

class OverwriteTest : public WizardTest, public testing::WithParamInterface<bool> { };

TEST_P(OverwriteTest, AsksBeforeAnExistingFileIsOverwritten)
{
    const bool yes = GetParam();
    // The source's own folder holds the source itself.
    const std::string source = data.Write("pfr00.01", File2001());
    Open();
    Click("BForward");
    ChooseFile(source);
    Click("BForward");
    // The source's own folder makes the target path equal to the source path.
    ChooseFolder(data.Path());
    ModalAnswerer answers;
    answers.Then(Press(yes ? kYes : kNo));
    Click("BForward");
    // Yes moves on to step 4; no leaves the wizard in step 3.
    EXPECT_EQ(Step(), yes ? 4 : 3);
    ASSERT_EQ(answers.Seen().size(), 1u);
    const SeenModal& box = answers.Seen()[0];
    EXPECT_TRUE(test::HasBoxKind(box, test::BoxKind::Warning));
    EXPECT_EQ(box.buttons, QStringList({kYes, kNo}));
    EXPECT_EQ(box.text, QString::fromStdString("Файл " + source + " существует. Перезаписать?"));
    // The target is the source itself: Enter keeps it.
    EXPECT_EQ(box.defaultButton, kNo);
}

INSTANTIATE_TEST_SUITE_P(Answers, OverwriteTest, testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "Yes" : "No"; });

enum class TakenBy { DanglingLink, Folder };

class TakenTargetTest : public WizardTest, public testing::WithParamInterface<TakenBy> { };

// A symbolic link to nowhere at the target is an existing file too: the conversion would
// replace it. So is a folder, as for tovrin-convert, which skips it: the same rule decides.
TEST_P(TakenTargetTest, IsAskedAboutLikeAFile)
{
    const std::string source = data.Write("pfr00.01", File2001());
    const std::string folder = OutFolder() + "/";
    // The link points at a path never created, so std::filesystem::exists would say false for it
    // although the entry is there.
    if (GetParam() == TakenBy::DanglingLink)
        std::filesystem::create_symlink(data.Path() + "nowhere", folder + "pfr00.01");
    else
        std::filesystem::create_directory(folder + "pfr00.01");
    Open();
    Click("BForward");
    ChooseFile(source);
    Click("BForward");
    ChooseFolder(folder);
    ModalAnswerer answers;
    answers.Then(Press(kNo));
    Click("BForward");
    // Answering no keeps the wizard in step 3.
    EXPECT_EQ(Step(), 3);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].text, QString::fromStdString("Файл " + folder + "pfr00.01 существует. Перезаписать?"));
    // The default is yes here because the target differs from the source, unlike the case where
    // the source itself would be overwritten.
    EXPECT_EQ(answers.Seen()[0].defaultButton, kYes);  // not the source
    // is_symlink looks at the link itself, so this passes only while the dangling link is still in
    // place.
    if (GetParam() == TakenBy::DanglingLink)
        EXPECT_TRUE(std::filesystem::is_symlink(folder + "pfr00.01"));
    else
        EXPECT_TRUE(std::filesystem::is_directory(folder + "pfr00.01"));
}

INSTANTIATE_TEST_SUITE_P(Entries, TakenTargetTest, testing::Values(TakenBy::DanglingLink, TakenBy::Folder),
                         [](const auto& testCase) {
                             return testCase.param == TakenBy::DanglingLink ? "DanglingLink" : "Folder";
                         });

struct LateTargetCase {
    std::string name;
    bool duringConversion;  // else while step 4 is shown
    bool yes;
};

void PrintTo(const LateTargetCase& c, std::ostream* os) { *os << c.name; }

class LateTargetTest : public WizardTest, public testing::WithParamInterface<LateTargetCase> { };

// A file that appears at the target after step 3 (while step 4 is shown, or while the
// conversion runs: here while its message box is open) is replaced only after the overwrite
// question is asked again and answered yes; on no, the wizard stays in step 4.
TEST_P(LateTargetTest, IsReplacedOnlyAfterTheQuestionIsAskedAgain)
{
    const LateTargetCase& c = GetParam();
    const std::string source = data.Write("pfr00.01", File0400());
    const std::string target = OutFolder() + "/pfr00.01";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // wizard looks for it.
    const auto appear = [&target] { std::ofstream(target) << "came first"; };
    Open();
    GoToStep4(source, OutFolder());
    ModalAnswerer answers;
    // In the conversion case the file appears inside the answer to the conversion's first box,
    // just before that box is confirmed; otherwise it appears before Готово is pressed.
    if (c.duringConversion) {
        answers.Then([&appear](QWidget* box) {
            appear();
            Press(kOk)(box);
        });
    } else {
        appear();
    }
    // The question follows in both cases; after yes the conversion goes on to an OK box and then
    // the result window.
    answers.Then(Press(c.yes ? kYes : kNo));
    if (c.yes)
        answers.Then(Press(kOk)).Then(Press(QStringLiteral("Выход")));
    Click("BForward");
    // Found by its text, not its place, since the number of boxes before it differs between the
    // cases.
    const auto question = std::find_if(answers.Seen().begin(), answers.Seen().end(), [&target](const SeenModal& box) {
        return box.text == QString::fromStdString("Файл " + target + " существует. Перезаписать?");
    });
    ASSERT_NE(question, answers.Seen().end());
    EXPECT_TRUE(test::HasBoxKind(*question, test::BoxKind::Warning));
    EXPECT_EQ(question->buttons, QStringList({kYes, kNo}));
    // Yes replaces the late file with the converted one; no leaves the text that came first.
    EXPECT_EQ(test::ReadAll(target), c.yes ? File0400() : "came first");
    EXPECT_EQ(wizard->isVisible(), !c.yes);
    if (!c.yes) {
        EXPECT_EQ(Step(), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LateTargetTest,
                         testing::Values(LateTargetCase{"BeforeFinishReplaced", false, true},
                                         LateTargetCase{"BeforeFinishKept", false, false},
                                         LateTargetCase{"DuringConversionReplaced", true, true},
                                         LateTargetCase{"DuringConversionKept", true, false}),
                         [](const auto& testCase) { return testCase.param.name; });

class BusyFolderTest : public WizardTest, public testing::WithParamInterface<bool> { };

// Another conversion holds the program folder: a window says so and waits; the conversion goes
// ahead by itself once the folder is free, or fails when the user stops waiting.
TEST_P(BusyFolderTest, IsWaitedForUntilFreeOrTheUserStops)
{
    const bool stop = GetParam();
    const std::string source = data.Write("pfr00.01", File2001());
    const std::string folder = OutFolder() + "/";
    // The lock on the program folder's temporary file path makes the wizard find the folder busy;
    // the ASSERT makes sure the lock was really taken.
    std::filesystem::create_directories(program.Path() + "TMP");
    auto other = std::make_unique<TemporaryFileLock>(TemporaryFilePath(program.Path()));
    ASSERT_TRUE(other->TryLock());
    Open();
    GoToStep4(source, folder);
    ModalAnswerer answers;
    // The first modal is the waiting window.
    answers.Then([&](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Ожидание"));
        const auto* text = window->findChild<QLabel*>(QStringLiteral("WaitText"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isVisible());
        EXPECT_TRUE(text->text().contains(QStringLiteral("занята другим переводом"))) << text->text().toStdString();
        if (stop) {
            Press(QStringLiteral("Прекратить ожидание"))(window);
            return;
        }
        other.reset();  // the other conversion ends
        QElapsedTimer waited;
        waited.start();
        // Events are pumped in slices of 50 ms for at most ten seconds, so the window can see the
        // free folder and close itself; the loop ends as soon as it hides.
        while (window->isVisible() && waited.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(window->isVisible());
    });
    // Stopping leads to a failure box with OK; a freed folder leads to the result window.
    answers.Then(stop ? Press(kOk) : Press(QStringLiteral("Выход")));
    Click("BForward");
    ASSERT_EQ(answers.Seen().size(), 2u);
    if (stop) {
        EXPECT_EQ(answers.Seen()[1].text, QStringLiteral("Сбой при попытке перевода."));
        EXPECT_TRUE(answers.Seen()[1].informative.contains(QStringLiteral("занята другим переводом")))
            << answers.Seen()[1].informative.toStdString();
    } else {
        EXPECT_EQ(answers.Seen()[1].className, QStringLiteral("tovrin::TMessageForm"));
    }
    // The file exists only when the folder was freed, and only then does the wizard hide.
    EXPECT_EQ(std::filesystem::exists(folder + "pfr00.01"), !stop);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(wizard->isVisible(), stop);
}

INSTANTIATE_TEST_SUITE_P(Cases, BusyFolderTest, testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "Stopped" : "Freed"; });

TEST_F(WizardTest, AFailedConversionOffersItsReasonAndCanBeRunAgain)
{
    // The first amount quoted as text makes the conversion fail.
    const std::string source = data.Write("pfr00.01", File2001("\"12.00\""));
    const std::string folder = OutFolder() + "/";
    Open();
    GoToStep4(source, folder);
    {
        ModalAnswerer answers;
        answers.Then(Press(kOk));
        Click("BForward");
        ASSERT_EQ(answers.Seen().size(), 1u);
        EXPECT_EQ(answers.Seen()[0].caption, kTitle);
        EXPECT_EQ(answers.Seen()[0].text, QStringLiteral("Сбой при попытке перевода."));
        // The reason stands in the box itself, not behind a details button.
        EXPECT_EQ(answers.Seen()[0].informative.toStdString(), State().FailureReason);
        EXPECT_TRUE(answers.Seen()[0].details.isEmpty());
        EXPECT_FALSE(State().FailureReason.empty());
    }
    EXPECT_EQ(Step(), 4);
    EXPECT_TRUE(wizard->isVisible());
    // The busy cursor is gone after the failure too.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The mended file is a new file: it is recognised again at step 2 before it is converted.
    data.Write("pfr00.01", File2001());
    // Two steps back reach step 2; going forward again recognises the rewritten file.
    Click("BBack");
    Click("BBack");
    Click("BForward");
    Click("BForward");
    ASSERT_EQ(Step(), 4);
    ModalAnswerer answers;
    answers.Then(Press(QStringLiteral("Выход")));
    Click("BForward");
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].className, QStringLiteral("tovrin::TMessageForm"));
    EXPECT_EQ(answers.Seen()[0].parent, wizard.get());
    EXPECT_TRUE(std::filesystem::exists(folder + "pfr00.01"));
    EXPECT_FALSE(wizard->isVisible());
    // Closing by Выход after success ends the wizard with the OK result.
    EXPECT_EQ(wizard->result(), TCFormatForm::kModalResultOk);
}

// The list shown in a warning box, and whether it is open to the eye without pressing anything.
struct ShownList {
    QString text;
    bool visible = false;
};

// Returns an answer that records the text and visibility of the box's text area and then presses
// button. With several areas the last one found wins; with none, list keeps its defaults. list is
// captured by reference, so it must live until the click returns.
ModalAnswerer::Answer ReadList(ShownList& list, const QString& button)
{
    return [&list, button](QWidget* box) {
        for (const QTextEdit* area : box->findChildren<QTextEdit*>()) {
            list.text = area->toPlainText();
            list.visible = area->isVisible();
        }
        Press(button)(box);
    };
}

// What the format made the conversion drop is shown in one warning box, before the result;
// the whole list, grouped by kind, is open in a scrollable area of the box.
TEST_F(WizardTest, WarningsOfASuccessfulConversionComeInOneBoxBeforeTheResult)
{
    // A decimal comma in the first amount shifts the record by one field.
    const std::string source = data.Write("pfr00.01", File2001("12,50"));
    const std::string folder = OutFolder() + "/";
    Open();
    GoToStep4(source, folder);
    ShownList list;
    ModalAnswerer answers;
    // The warning box comes first and is left with OK; the result window follows.
    answers.Then(ReadList(list, kOk)).Then(Press(QStringLiteral("Выход")));
    Click("BForward");
    ASSERT_EQ(answers.Seen().size(), 2u);
    const SeenModal& box = answers.Seen()[0];
    EXPECT_TRUE(test::HasBoxKind(box, test::BoxKind::Warning));
    EXPECT_EQ(box.parent, wizard.get());
    EXPECT_TRUE(box.text.startsWith(QString::fromStdString("Файл " + folder + "pfr00.01 записан")))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("В новом файле нет части данных исходного файла")))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("переведите его ещё раз"))) << box.text.toStdString();
    EXPECT_TRUE(list.visible);
    EXPECT_TRUE(list.text.contains(QStringLiteral(
        "Отброшенные поля индивидуальных записей (данные потеряны): 1 предупреждение\n  строка 5: непустые поля "
        "индивидуальной записи после 23-го")))
        << list.text.toStdString();
    EXPECT_EQ(answers.Seen()[1].className, QStringLiteral("tovrin::TMessageForm"));
    EXPECT_TRUE(std::filesystem::exists(folder + "pfr00.01"));
}

// Many warnings of one kind do not hide another; the list can be saved beside the new file.
TEST_F(WizardTest, EveryWarningIsReachableAndTheListCanBeSaved)
{
    // 150 people, each record with a 24th field, under a pack line that counts one.
    std::vector<std::string> lines = test::RealPack({"03.00", "ИНДС", 0, 2001, 150});
    // The pack line now counts one document where the file holds 150, which adds a warning of its
    // own.
    lines[3] = "\"ТИПД\",\"ИНДС\",\"ИС30\",1";
    int records = 0;
    std::size_t hundredth = 0;
    // Starts at index 4, the first line after the pack line; only lines opening with the quoted
    // record type get the extra field. hundredth is the line number of the 100th: at index n it is
    // line n+1.
    for (std::size_t n = 4; n < lines.size(); ++n) {
        if (lines[n].rfind("\"ИНДС\"", 0) != 0)
            continue;
        lines[n] += ",x";
        if (++records == 100)
            hundredth = n + 1;
    }
    const std::string source = data.Write("pfr00.01", RecordFile(lines));
    const std::string folder = OutFolder() + "/";
    Open();
    GoToStep4(source, folder);
    ShownList list;
    ModalAnswerer answers;
    // Three windows: the warning box, left through Сохранить список, the note that the list was
    // saved, and the result window.
    answers.Then(ReadList(list, QStringLiteral("Сохранить список")))
        .Then(Press(kOk))
        .Then(Press(QStringLiteral("Выход")));
    Click("BForward");
    ASSERT_EQ(answers.Seen().size(), 3u);
    // 151 warnings: 150 extra fields and the document count.
    EXPECT_TRUE(answers.Seen()[0].text.contains(QStringLiteral("замечено 151 предупреждение")))
        << answers.Seen()[0].text.toStdString();
    // The list can be hidden: the text does not say where on the screen it is.
    EXPECT_TRUE(answers.Seen()[0].text.contains(QStringLiteral("в подробностях этого окна")))
        << answers.Seen()[0].text.toStdString();
    EXPECT_FALSE(answers.Seen()[0].text.contains(QStringLiteral("ниже"))) << answers.Seen()[0].text.toStdString();
    EXPECT_TRUE(list.visible);
    EXPECT_TRUE(list.text.contains(QStringLiteral("Число документов в строке пачки: 1 предупреждение\n  строка 4: ")))
        << list.text.toStdString();
    EXPECT_TRUE(list.text.contains(QString::fromStdString("строка " + std::to_string(hundredth) + ": непустые поля")))
        << list.text.toStdString();
    // Of the 150 of one kind, the first 100 are listed, the 100th by its line, and the remaining
    // 50 are summed up in one line.
    EXPECT_TRUE(list.text.contains(QStringLiteral("и ещё 50 предупреждений этого вида"))) << list.text.toStdString();
    // The list is saved beside the new file, under its name with .warnings.txt appended.
    const std::string saved = folder + "pfr00.01.warnings.txt";
    EXPECT_EQ(answers.Seen()[1].text, QString::fromStdString("Список предупреждений сохранён в файл " + saved + "."));
    EXPECT_NE(ReadAll(saved).find(list.text.toStdString()), std::string::npos) << ReadAll(saved);
}

struct SavedListCase {
    std::string name;
    bool folderInTheWay;  // a folder stands where the list would be saved
    QString answer;       // to the overwrite question
    bool replaced;
};

void PrintTo(const SavedListCase& c, std::ostream* os) { *os << c.name; }

class SavedListTest : public WizardTest, public testing::WithParamInterface<SavedListCase> { };

// An existing NAME.warnings.txt is replaced only after the same question as the target; when
// nothing is saved (declined, or the save failed), the box stays open with its list.
TEST_P(SavedListTest, AnExistingListIsReplacedOnlyAfterAskingAndTheBoxStaysOpenUntilSaved)
{
    const auto& c = GetParam();
    const std::string source = data.Write("pfr00.01", File2001("12,50"));
    const std::string folder = OutFolder() + "/";
    const std::string saved = folder + "pfr00.01.warnings.txt";
    // A folder with the list's name makes the save fail; otherwise a file with the user's own text
    // stands there.
    if (c.folderInTheWay)
        std::filesystem::create_directories(saved);
    else
        data.Write("out/pfr00.01.warnings.txt", "the user's own notes");
    Open();
    GoToStep4(source, folder);
    bool openAfter = false;
    ShownList listAfter;
    ModalAnswerer answers;
    // Save, then the overwrite question with the case's answer; a failed save adds an error box,
    // after which the warning box is met again.
    answers.Then(Press(QStringLiteral("Сохранить список"))).Then(Press(c.answer));
    if (c.folderInTheWay)
        answers.Then(Press(kOk));  // the failure
    answers
        .Then([&](QWidget* box) {
            // The box answered here is the warning box once more; it must still be open and show
            // its list.
            openAfter = box->isVisible();
            ReadList(listAfter, kOk)(box);
        })
        .Then(Press(QStringLiteral("Выход")));
    Click("BForward");
    // At least four windows: the warning box, the question, possibly the failure, the warning box
    // again and the result window.
    ASSERT_GE(answers.Seen().size(), 4u);
    EXPECT_TRUE(test::HasBoxKind(answers.Seen()[1], test::BoxKind::Warning));
    EXPECT_EQ(answers.Seen()[1].text, QString::fromStdString("Файл " + saved + " существует. Перезаписать?"));
    EXPECT_EQ(answers.Seen()[1].buttons, QStringList({QStringLiteral("&Да"), QStringLiteral("&Нет")}));
    EXPECT_TRUE(openAfter);
    EXPECT_TRUE(listAfter.visible);
    EXPECT_TRUE(listAfter.text.contains(QStringLiteral("строка 5"))) << listAfter.text.toStdString();
    // Declining keeps the user's notes; a failed save leaves the folder in place.
    if (!c.folderInTheWay)
        EXPECT_EQ(ReadAll(saved) == "the user's own notes", !c.replaced);
    else
        EXPECT_TRUE(std::filesystem::is_directory(saved));
}

INSTANTIATE_TEST_SUITE_P(Answers, SavedListTest,
                         testing::Values(SavedListCase{"DeclinedKeepsTheFile", false, QStringLiteral("&Нет"), false},
                                         SavedListCase{"FailedSaveKeepsTheBox", true, QStringLiteral("&Да"), false}),
                         [](const auto& testCase) { return testCase.param.name; });

struct ReportQuestionCase {
    std::string name;
    std::string content;
    std::string table;  // company table under the program folder; empty: none
    bool copyMessage;   // the 04.00 copy's own message comes first
    bool asked;
};

void PrintTo(const ReportQuestionCase& c, std::ostream* os) { *os << c.name; }

class ReportQuestionTest : public WizardTest, public testing::WithParamInterface<ReportQuestionCase> { };

TEST_P(ReportQuestionTest, IsAskedOnlyForIndividualRecordsWithACompanyTable)
{
    const auto& c = GetParam();
    const std::string source = data.Write("pfr00.01", c.content);
    if (!c.table.empty())
        program.Write(c.table, "table");
    Open();
    GoToStep4(source, OutFolder());
    ModalAnswerer answers;
    // A 04.00 source first brings a message of its own; the question, when asked, comes after the
    // result window and is declined.
    if (c.copyMessage)
        answers.Then(Press(kOk));
    answers.Then(Press(QStringLiteral("Выход")));
    if (c.asked)
        answers.Then(Press(kNo));
    Click("BForward");
    if (c.asked) {
        ASSERT_FALSE(answers.Seen().empty());
        const SeenModal& question = answers.Seen().back();
        EXPECT_TRUE(test::HasBoxKind(question, test::BoxKind::Question));
        EXPECT_EQ(question.buttons, QStringList({kYes, kNo}));
        EXPECT_EQ(question.text, QStringLiteral("Создать опись документов (АДВ-6-1)?"));
    }
    // The report service is not called in any case here: the question is either declined or not
    // asked.
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), TCFormatForm::kModalResultOk);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportQuestionTest,
    testing::Values(ReportQuestionCase{"Individual2001", File2001(), "TABL/FIRMA.DBF", false, true},
                    ReportQuestionCase{"TableNamedInAnotherCase", File2001(), "tabl/Firma.dbf", false, true},
                    ReportQuestionCase{"NoCompanyTable", File2001(), "", false, false},
                    ReportQuestionCase{"Summary", FileSummary(), "TABL/FIRMA.DBF", false, false},
                    ReportQuestionCase{"Version0400", File0400(), "TABL/FIRMA.DBF", true, false},
                    ReportQuestionCase{"Summary0400", test::RecordFile(test::RealPack({"04.00", "СВОД", 0, 2002, 1})),
                                       "TABL/FIRMA.DBF", true, false}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(WizardTest, AFailingReportIsReportedAndTheWizardClosesAllTheSame)
{
    const std::string source = data.Write("pfr00.01", File2001());
    program.Write("TABL/FIRMA.DBF", "table");
    // A non-empty reportError makes the report service throw this text.
    reportError = "Файл не прочитан";
    Open();
    GoToStep4(source, OutFolder());
    ModalAnswerer answers;
    // The result window, yes to the question, then OK on the error box.
    answers.Then(Press(QStringLiteral("Выход"))).Then(Press(kYes)).Then(Press(kOk));
    Click("BForward");
    EXPECT_EQ(reports, 1);
    ASSERT_EQ(answers.Seen().size(), 3u);
    EXPECT_TRUE(test::HasBoxKind(answers.Seen()[2], test::BoxKind::TitledError));
    // The box shows the thrown text with a full stop added.
    EXPECT_EQ(answers.Seen()[2].text, QStringLiteral("Файл не прочитан."));
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), TCFormatForm::kModalResultOk);
}

TEST_F(WizardTest, Requisites2000AreAskedOverTheWizardWhenTheCompanyTableCannotBeRead)
{
    // No company table is written, so the 2000 requisites must be typed into the dialog shown over
    // the wizard.
    const std::string source = data.Write("pfr00.01", File2000());
    Open();
    GoToStep4(source, OutFolder());
    ModalAnswerer answers;
    answers
        .Then([](QWidget* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("EditINN"))->setText(QStringLiteral("7707083893"));
            dialog->findChild<QLineEdit*>(QStringLiteral("EditKPP"))->setText(QStringLiteral("773601001"));
            Press(QStringLiteral("OK"))(dialog);
        })
        .Then(Press(QStringLiteral("Выход")));
    Click("BForward");
    ASSERT_EQ(answers.Seen().size(), 2u);
    EXPECT_EQ(answers.Seen()[0].className, QStringLiteral("tovrin::TFormRekv"));
    EXPECT_EQ(answers.Seen()[0].parent, wizard.get());
    const std::string written = ReadAll(data.Path() + "out/pfr00.01");
    // Typed INN and KPP stand unquoted between the quoted fields of the written line.
    EXPECT_NE(written.find(Cp866("\"РБТД\",\"РБТД\",\"060-055-023456\",7707083893,773601001,\"ООО РОМАШКА\"\r\n")),
              std::string::npos);
}

// Closed without OK, the dialog gives nothing: the warning says so, not «введён вручную».
TEST_F(WizardTest, ARequisitesDialogClosedWithoutOkIsSaidSoInTheWarning)
{
    const std::string source = data.Write("pfr00.01", File2000());
    Open();
    GoToStep4(source, OutFolder());
    ShownList list;
    ModalAnswerer answers;
    // Closing the dialog without OK leaves the INN empty, shown as «» in the warning list.
    answers.Then([](QWidget* dialog) { dialog->close(); })
        .Then(ReadList(list, kOk))
        .Then(Press(QStringLiteral("Выход")));
    Click("BForward");
    ASSERT_EQ(answers.Seen().size(), 3u);
    EXPECT_TRUE(list.text.contains(
        QStringLiteral("ИНН страхователя «» (не введён: окно «Заполните реквизиты» закрыто без OK)")))
        << list.text.toStdString();
    EXPECT_FALSE(list.text.contains(QStringLiteral("введён вручную"))) << list.text.toStdString();
}

// Typed text goes into the file in its code page. What the file cannot hold (a comma that would
// add a field, a character without a place in code page 866) is refused in the dialog, which
// stays open with what was typed; values that cannot be right are written and warned about.
TEST_F(WizardTest, TypedRequisitesAreWrittenInCodePage866AndWhatTheFileCannotHoldIsRefused)
{
    const std::string source = data.Write("pfr00.01", File2000());
    const auto edit = [](QWidget* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QLatin1String(name));
    };
    // typing returns an answer that fills INN with the given text and KPP with a fixed word, then
    // presses OK.
    const auto typing = [&](const QString& inn) {
        return [inn, edit](QWidget* dialog) {
            edit(dialog, "EditINN")->setText(inn);
            edit(dialog, "EditKPP")->setText(QStringLiteral("КПП"));
            Press(QStringLiteral("OK"))(dialog);
        };
    };
    Open();
    GoToStep4(source, OutFolder());
    QString keptInn;
    QString warningList;
    ModalAnswerer answers;
    // Seven windows: the dialog with a comma, its refusal, the dialog with a character outside
    // code page 866, its refusal, the same dialog still holding that text, the warning box and the
    // result window.
    answers.Then(typing(QStringLiteral("77,11")))
        .Then(Press(kOk))
        .Then(typing(QStringLiteral("77中11")))
        .Then(Press(kOk))
        .Then([&](QWidget* dialog) {
            keptInn = edit(dialog, "EditINN")->text();
            typing(QStringLiteral("ИНН 77"))(dialog);
        })
        .Then([&](QWidget* box) {
            // detailedText holds this box's warning list.
            warningList = static_cast<QMessageBox*>(box)->detailedText();
            Press(kOk)(box);
        })
        .Then(Press(QStringLiteral("Выход")));
    Click("BForward");
    ASSERT_EQ(answers.Seen().size(), 7u);
    EXPECT_TRUE(answers.Seen()[1].text.startsWith(QStringLiteral("ИНН «77,11» содержит запятую")))
        << answers.Seen()[1].text.toStdString();
    EXPECT_TRUE(answers.Seen()[3].text.startsWith(
        QStringLiteral("ИНН «77中11» содержит символ «中», которого нет в кодировке файла (DOS 866)")))
        << answers.Seen()[3].text.toStdString();
    // The refused text stays in the field for the next try.
    EXPECT_EQ(keptInn, QStringLiteral("77中11"));
    EXPECT_EQ(answers.Seen()[5].caption, QStringLiteral("Предупреждение"));
    EXPECT_TRUE(warningList.contains(
        QStringLiteral("строка 2: ИНН страхователя «ИНН 77» (введён вручную) не может быть верным")))
        << warningList.toStdString();
    EXPECT_TRUE(warningList.contains(QStringLiteral("строка 2: КПП страхователя «КПП»"))) << warningList.toStdString();
    // A value that cannot be right is still written as typed.
    EXPECT_NE(ReadAll(data.Path() + "out/pfr00.01").find(Cp866("\"060-055-023456\",ИНН 77,КПП,\"ООО РОМАШКА\"\r\n")),
              std::string::npos);
}

struct CancelCase {
    std::string name;
    bool inStep4;
    bool closeBox;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelTest : public WizardTest, public testing::WithParamInterface<CancelCase> { };

TEST_P(CancelTest, ClosesTheWizardWithoutConverting)
{
    const std::string source = data.Write("pfr00.01", File2001());
    const std::string folder = OutFolder();
    Open();
    if (GetParam().inStep4)
        GoToStep4(source, folder);
    // close() goes through the close event, as the window's close box would.
    if (GetParam().closeBox)
        wizard->close();
    else
        Click("BCancel");
    EXPECT_FALSE(wizard->isVisible());
    // Both the Cancel button and the close box end with the cancel result and write no file.
    EXPECT_EQ(wizard->result(), TCFormatForm::kModalResultCancel);
    EXPECT_FALSE(std::filesystem::exists(folder + "/pfr00.01"));
}

INSTANTIATE_TEST_SUITE_P(Cases, CancelTest,
                         testing::Values(CancelCase{"ButtonInStep1", false, false},
                                         CancelCase{"ButtonInStep4", true, false},
                                         CancelCase{"CloseBoxInStep1", false, true}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(WizardTest, EscDoesNothing)
{
    Open();
    Click("BForward");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc sent to the wizard neither closes it nor moves it back.
    QApplication::sendEvent(wizard.get(), &escape);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(Step(), 2);
}

TEST_F(WizardTest, EnterPressesOnlyTheButtonWithTheFocus)
{
    Open();
    ModalAnswerer unexpectedBoxes;  // pressing "Далее >" in step 2 would bring a message
    auto pressEnter = [](QWidget* target) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
    };
    Widget("BForward")->setFocus();
    // Enter on the focused forward button moves from step 1 to step 2.
    pressEnter(Widget("BForward"));
    EXPECT_EQ(Step(), 2);
    // focusProxy is the box inside the chooser that takes the keyboard.
    QWidget* box = Widget("FilenameEdit1")->focusProxy();
    box->setFocus();
    pressEnter(box);
    // Enter in the chooser box presses no button, so the wizard stays in step 2.
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(unexpectedBoxes.Seen().empty());
}

// With the window active, a button that had the focus becomes the dialog's default again
// whenever the focus moves on to a box; Enter there must still press nothing.
TEST_F(WizardTest, EnterInAChooserBoxOfTheActiveWindowPressesNoButton)
{
    // Both choosers start in a folder of the test's own, should Enter ever convert after all.
    program.Write("VELTA.INI", "[Main]\r\nsPathGNI=" + OutFolder() + "\r\n");
    Open();
    // Activation is asynchronous, so events are pumped up to 100 times, 20 ms each, until the
    // window is active; the ASSERT stops the test if it never becomes so.
    wizard->activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != wizard.get(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(QApplication::activeWindow(), wizard.get());
    ModalAnswerer unexpectedBoxes;  // "Далее >" in step 2 without a file brings a message
    const auto pressEnterIn = [this](const char* chooser) {
        QWidget* box = Widget(chooser)->focusProxy();
        box->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->hasFocus());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        // Both the main Return key and the keypad Enter are sent, since a dialog's default button
        // answers either.
        QKeyEvent keypadEnter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
        QApplication::sendEvent(box, &keypadEnter);
    };
    // Giving BForward the focus before the click makes it the button that would become default
    // again when the focus moves on to the box.
    Widget("BForward")->setFocus();
    Click("BForward");
    pressEnterIn("FilenameEdit1");
    EXPECT_EQ(Step(), 2);

    ChooseFile(data.Write("in/pfr00.01", File2001()));
    Widget("BForward")->setFocus();
    Click("BForward");
    ASSERT_EQ(Step(), 3);
    pressEnterIn("DirectoryEdit1");
    // Enter in the folder chooser leaves step 3 as well, and no box opened during either step.
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(unexpectedBoxes.Seen().empty());
}

TEST_F(WizardTest, AClickOnThePictureShowsTheAboutBox)
{
    Open();
    ModalAnswerer answers;
    answers.Then(Press(kOk));
    QWidget* picture = Widget("Reclama");
    // A press and release at 10,10 inside the picture make one left click.
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    QApplication::sendEvent(picture, &release);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(test::HasBoxKind(answers.Seen()[0], test::BoxKind::TitledNote));
    const QStringList lines = answers.Seen()[0].text.split(QLatin1Char('\n'));
    // Eight lines; only the first and the last four are compared.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("TOVRIN версия 1.02"));
    EXPECT_EQ(lines.mid(4),
              QStringList({QStringLiteral("Программа для перевода"), QStringLiteral("индивидуальных сведений для ПФР"),
                           QStringLiteral("из форматов предыдущих лет (2000 и 2001 гг.)"),
                           QStringLiteral("в формат 2002 г. (4.0)")}));
}

struct FileChoiceCase {
    std::string name;
    std::vector<bool> confirmed;  // dialog closings in order: confirmed or cancelled
    bool chosenAtEnd;
};

void PrintTo(const FileChoiceCase& c, std::ostream* os) { *os << c.name; }

class FileChoiceTest : public WizardTest, public testing::WithParamInterface<FileChoiceCase> { };

TEST_P(FileChoiceTest, ACancelledDialogKeepsTheEarlierChoice)
{
    const std::string source = data.Write("pfr00.01", File2001());
    Open();
    Click("BForward");
    for (bool confirmed : GetParam().confirmed)
        ChooseFile(confirmed ? source : "");
    // A cancel after a confirmed choice keeps that choice; a cancel with none before leaves both
    // fields empty.
    EXPECT_EQ(State().SourcePath, GetParam().chosenAtEnd ? source : "");
    EXPECT_EQ(State().SourceName, GetParam().chosenAtEnd ? "pfr00.01" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, FileChoiceTest,
                         testing::Values(FileChoiceCase{"CancelledBeforeAnyChoice", {false}, false},
                                         FileChoiceCase{"ChosenThenCancelled", {true, false}, true}),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tovrin::test
