/*
 * Tests the dialog shown once a file is written: its size, focus order and message, the verdict
 * taken from a check report, «Просмотр», which writes a UTF-8 copy convert.txt and hands it to the
 * desktop's opener or to the program's own viewer, and «Проверка», which starts the fund's checker
 * or falls back to the program's own check window. Each test builds a TMessageForm from a program
 * temp folder and a target folder. The checker is a copy of the recorder at
 * TOVRIN_CHECKER_RECORDER, which writes its folder and arguments to the file named by
 * TOVRIN_CHECKER_RECORD. Modal boxes are answered in order by ModalAnswerer. PATH is swapped for a
 * folder holding a scripted xdg-open and is restored in TearDown.
 */
#include "record_text/text_encoding.h"
#include "results/message_form.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/temp_folder.h"
#include "widgets/desktop_viewer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

namespace tovrin {
namespace {

using test::Cp866;
using test::ModalAnswerer;
using test::Press;
using test::ReadAll;
using test::TempFolder;

// Replaces "{program}" with the test's program folder.
std::string InProgram(std::string text, const std::string& programDir)
{
    // 9 is the length of "{program}"; each pass replaces the first marker still left, so every one
    // in the text is replaced.
    for (auto at = text.find("{program}"); at != std::string::npos; at = text.find("{program}"))
        text.replace(at, 9, programDir);
    return text;
}

class MessageFormTest : public testing::Test {
protected:
    // The record path is set before any dialog exists, so every checker a test starts writes into
    // that test's own program folder.
    void SetUp() override
    {
        test::EnsureApplication();
        qputenv("TOVRIN_CHECKER_RECORD", QByteArray::fromStdString(RecordPath()));
        // The default target is program/out/, where WriteData puts pfr00.01, so a test that never
        // calls Aim still has its data beside the program.
        Aim(program.Path() + "out/");
    }

    // A new dialog for the written file pfr00.01 in `folder` (ending in '/').
    void Aim(const std::string& folder)
    {
        targetDir = folder;
        // Aim replaces the whole dialog, which also destroys the old one, so tests call it before
        // SetMessage, show or any click.
        form = std::make_unique<TMessageForm>(DataPath(), program.Path(), nullptr);
    }

    // path_ was read when the fixture was built, before UseOpener changed PATH, so this puts back
    // the PATH the test started with.
    void TearDown() override { qputenv("PATH", path_); }

    // The desktop's opener: a stand-in xdg-open alone on PATH that records the file it was
    // given and ends with `exitCode`; none at all without one.
    void UseOpener(std::optional<int> exitCode)
    {
        if (exitCode) {
            // $0 is the script's own path, so each run appends its first argument as one line to
            // xdg-open.record beside the script; the exit code decides whether the open counts as
            // a success.
            const std::string script = desktop.Write("xdg-open",
                                                     "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.record\"\nexit "
                                                         + std::to_string(*exitCode) + "\n");
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        // PATH holds only the desktop folder, so with no exit code given no xdg-open can be found
        // at all.
        qputenv("PATH", QByteArray::fromStdString(desktop.Path()));
    }
    std::string OpenedFiles() const
    {
        // The script creates the record only when it runs, so an empty string means nothing was
        // opened.
        return std::filesystem::exists(desktop.Path() + "xdg-open.record") ? ReadAll(desktop.Path() + "xdg-open.record")
                                                                           : std::string();
    }
    // Lets the event loop run until every opener the dialog started has ended.
    void WaitForOpeners() const
    {
        // One minute in all, shared by every pass of the loop below.
        const QDeadlineTimer deadline(60000);
        // Each running opener is a DesktopViewerLaunch child of the form, so the loop ends once
        // none is left.
        while (!form->findChildren<ui::DesktopViewerLaunch*>().isEmpty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            // processEvents alone does not run deferred deletes, so a finished launch that deleted
            // itself with deleteLater would stay among the children and the loop would run until
            // the deadline.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_FALSE(deadline.hasExpired()) << "the opener did not end";
    }

    // The name is the object name of the button, such as BSee, BCheck or BExit.
    void Click(const char* button) { form->findChild<QPushButton*>(QLatin1String(button))->click(); }

    std::string DataPath() const { return targetDir + "pfr00.01"; }
    std::string RecordPath() const { return program.Path() + "checker-record.txt"; }
    void WriteData(std::string_view bytes) { program.Write("out/pfr00.01", bytes); }
    // The settings file has a [Main] section and CRLF line ends; `lines` is written with no ending
    // of its own after the section line.
    void WriteSettings(const std::string& lines) const { program.Write("VELTA.INI", "[Main]\r\n" + lines + "\r\n"); }
    void PlaceChecker(const std::string& relative) const
    {
        // `relative` may name folders that do not exist yet, so they are made first.
        const auto target = std::filesystem::path(program.Path()) / relative;
        std::filesystem::create_directories(target.parent_path());
        // copy_file with default options refuses an existing target, so each test places a checker
        // at one path at most once.
        std::filesystem::copy_file(TOVRIN_CHECKER_RECORDER, target);
    }

    // The checker's folder, then its arguments.
    std::vector<std::string> CheckerRecord() const
    {
        // When the checker never ran the file is missing, the stream reads nothing, and the result
        // is empty.
        std::vector<std::string> lines;
        std::ifstream in(RecordPath());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TempFolder program;
    TempFolder desktop;
    std::string targetDir;
    std::unique_ptr<TMessageForm> form;

private:
    // Read when the fixture is built, before SetUp or UseOpener change the environment.
    QByteArray path_ = qgetenv("PATH");
};

TEST_F(MessageFormTest, NamesTheFileAboveItsThreeButtonsWithFocusOnView)
{
    // The leading carriage return is expected back in the label as a line break, which puts the
    // text on its second line.
    form->SetMessage(QStringLiteral("\rФайл /data/pfr00.01 записан."));
    form->show();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Перевод произведен успешно."));
    const auto* message = form->findChild<QLabel*>(QStringLiteral("LMessage"));
    EXPECT_EQ(message->text(), QStringLiteral("\nФайл /data/pfr00.01 записан."));
    EXPECT_TRUE(message->alignment() & Qt::AlignHCenter);
    // A fixed size of 325 by 91 pixels is expected on show.
    EXPECT_EQ(form->size(), QSize(325, 91));
    EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    QStringList chain;
    QWidget* start = form->findChild<QPushButton*>(QStringLiteral("BSee"));
    EXPECT_EQ(form->focusWidget(), start);
    QWidget* w = start;
    // Walks the focus chain once around from BSee and keeps only the visible buttons, so the list
    // gives the Tab order together with each button's x position.
    do {
        if (auto* button = qobject_cast<QPushButton*>(w); button != nullptr && button->isVisible())
            chain << button->text() + QLatin1Char('@') + QString::number(button->x());
        w = w->nextInFocusChain();
    } while (w != start);
    EXPECT_EQ(
        chain,
        QStringList({QStringLiteral("Просмотр@48"), QStringLiteral("Проверка@128"), QStringLiteral("Выход@208")}));
}

// The check's verdict heads the dialog in plain words; its findings open from what the
// conversion found, without reading the file (here there is none to read).
TEST_F(MessageFormTest, TheVerdictHeadsTheDialogAndItsFindingsOpenAsFound)
{
    struct Case {
        std::string name;
        std::vector<record_check::Finding> findings;
        QString verdict;
        bool findingsButton;
    };
    // This error is added twice in the "errors" case, and both copies count, giving «2 ошибки».
    const record_check::Finding error{2, 32, record_check::Severity::Error, record_check::FindingKind::ControlNumber,
                                      "поле 4 (ИНН): «0000000000» — ИНН из одних нулей не выдаётся"};
    const record_check::Finding warning{5, 1, record_check::Severity::Warning, record_check::FindingKind::Sum,
                                        "поле 17 (всего начислено): сумма расходится на 0.50"};
    const std::vector<Case> cases = {
        {"clean", {}, QStringLiteral("Фонд примет файл"), false},
        {"a warning", {warning}, QStringLiteral("Фонд примет файл (1 предупреждение)"), true},
        {"errors", {error, error, warning}, QStringLiteral("Фонд не примет файл: 2 ошибки (1 предупреждение)"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder does not exist, so the findings button can only work from the report given to
        // SetVerdict and not by reading the file.
        Aim(program.Path() + "nowhere/");
        record_check::CheckReport report;
        for (const record_check::Finding& finding : c.findings)
            report.Add(finding);
        form->SetMessage(QStringLiteral("\rФайл ") + QString::fromStdString(DataPath()) + QStringLiteral(" записан."));
        form->SetVerdict(report);
        form->show();
        QCoreApplication::processEvents();
        const auto* verdict = form->findChild<QLabel*>(QStringLiteral("LVerdict"));
        EXPECT_EQ(verdict->text(), c.verdict);
        EXPECT_TRUE(verdict->isVisible());
        // The verdict's rectangle in the form's coordinates must lie inside the form and end no
        // lower than the top of the message label.
        const QRect shown(verdict->mapTo(form.get(), QPoint(0, 0)), verdict->size());
        EXPECT_TRUE(form->rect().contains(shown));
        const auto* message = form->findChild<QLabel*>(QStringLiteral("LMessage"));
        EXPECT_LE(shown.bottom(), message->mapTo(form.get(), QPoint(0, 0)).y())
            << "the verdict stands above the message";
        auto* findings = form->findChild<QPushButton*>(QStringLiteral("BFindings"));
        EXPECT_EQ(findings->isVisible(), c.findingsButton);
        if (!c.findingsButton)
            continue;
        QString listed;
        ModalAnswerer answers;
        // The step collects the text of every column of every item in every tree of the modal
        // window, then closes it so that click() returns.
        answers.Then([&listed](QWidget* window) {
            for (const QTreeWidget* tree : window->findChildren<QTreeWidget*>())
                for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
                    for (int column = 0; column < (*it)->columnCount(); ++column)
                        listed += (*it)->text(column) + QLatin1Char('\n');
            window->close();
        });
        findings->click();
        ASSERT_EQ(answers.Seen().size(), 1u);
        // The only modal window seen must be the check window itself, not a message box.
        EXPECT_EQ(answers.Seen()[0].className, QStringLiteral("tovrin::CheckWindow"));
        for (const record_check::Finding& finding : c.findings)
            EXPECT_TRUE(listed.contains(QString::fromStdString(finding.Text))) << listed.toStdString();
    }
}

TEST_F(MessageFormTest, ViewWritesAFreshCopyInUtf8WithTheFilesLineEndsAndOpensIt)
{
    // The opener succeeds, so no warning box or own viewer should appear.
    UseOpener(0);
    // CP866 bytes with CRLF, an empty line and a lone LF; the copy must keep every line end
    // exactly while turning the text into UTF-8.
    WriteData(Cp866("\"ИНДС\",\"ИВАНОВ\"\r\n\r\n\"СТАЖ\"\n1\r\n"));
    form->show();
    Click("BSee");
    const std::string copyPath = program.Path() + "convert.txt";
    EXPECT_EQ(ReadAll(copyPath), "\"ИНДС\",\"ИВАНОВ\"\r\n\r\n\"СТАЖ\"\n1\r\n");
    // Waiting here lets the first opener finish and write its record line before the data is
    // rewritten.
    WaitForOpeners();

    WriteData(Cp866("Второй"));  // no line end on the last line, nor in the copy
    Click("BSee");
    // The copy is written fresh each time, so nothing of the first, longer copy is left behind.
    EXPECT_EQ(ReadAll(copyPath), "Второй");
    WaitForOpeners();
    // Opened twice, and no word about it: the opener succeeded.
    EXPECT_EQ(OpenedFiles(), copyPath + "\n" + copyPath + "\n");
    EXPECT_TRUE(form->isVisible());
}

// A name in code page 1251 (not UTF-8) reaches the file by its bytes: «Просмотр» writes the
// copy from it, and «Проверка» checks it with the program's own check, saying why, since the
// fund's checker cannot be handed such a name; the windows name it decoded.
TEST_F(MessageFormTest, ANameInCodePage1251IsViewedAndCheckedByItsBytes)
{
    // A name whose bytes are not valid UTF-8, written straight into program/out/.
    const std::string odd = program.Write("out/\xcf\xd4\xd0"
                                          "00.01",
                                          Cp866("\"ИНДС\",\"ИВАНОВ\"\r\n"));
    // The dialog is built on the byte path itself, since DataPath would give pfr00.01.
    form = std::make_unique<TMessageForm>(odd, program.Path(), nullptr);
    UseOpener(0);
    form->show();
    Click("BSee");
    EXPECT_EQ(ReadAll(program.Path() + "convert.txt"), "\"ИНДС\",\"ИВАНОВ\"\r\n");
    WaitForOpeners();

    PlaceChecker("CHECKPSN/checkpsn.exe");
    const QString shown = QString::fromStdString(program.Path()) + QStringLiteral("out/ПФР00.01");
    ModalAnswerer answers;
    // The first box explains why the program's own check is used; the check window that follows is
    // then closed.
    answers.Then(Press(QStringLiteral("OK"))).Then(Press(QStringLiteral("Закрыть")));
    Click("BCheck");
    ASSERT_EQ(answers.Seen().size(), 2u);
    // The box must name the file decoded, with no replacement characters standing for the
    // undecodable bytes.
    EXPECT_TRUE(answers.Seen()[0].text.contains(shown)) << answers.Seen()[0].text.toStdString();
    EXPECT_FALSE(answers.Seen()[0].text.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(answers.Seen()[1].className, QStringLiteral("tovrin::CheckWindow"));
    EXPECT_EQ(answers.Seen()[1].caption, QStringLiteral("Проверка файла ПФР00.01 (имя в кодировке Windows-1251)"));
    // The checker placed above never ran, so the record file was never written.
    EXPECT_TRUE(CheckerRecord().empty());
}

struct NoViewerCase {
    std::string name;
    // An exit code puts a scripted xdg-open on PATH that ends with that code.
    std::optional<int> openerExit;  // none: no opener on PATH
};

// Lets googletest print a case by its name in failure messages.
void PrintTo(const NoViewerCase& c, std::ostream* os) { *os << c.name; }

class NoViewerTest : public MessageFormTest, public testing::WithParamInterface<NoViewerCase> { };

// When the desktop cannot open the copy (it has no opener, or its opener fails, as xdg-open
// does with a handler that needs a terminal), the user is told so and sees it all the same,
// in the program's own viewer. The dialog is not held up while the opener runs.
TEST_P(NoViewerTest, WarnsAndShowsTheCopyInItsOwnViewer)
{
    // No opener at all, or one that exits with 1 or 3.
    UseOpener(GetParam().openerExit);
    WriteData(Cp866("\"ИНДС\",\"ИВАНОВ\"\r\n\"СТАЖ\"\r\n"));
    form->show();
    QString shown;
    bool readOnly = false, fixedPitch = false;
    ModalAnswerer answers;
    // The first answer dismisses the warning, the second reads the viewer's text, read-only flag
    // and font pitch, then closes the viewer.
    answers.Then(Press(QStringLiteral("OK"))).Then([&](QWidget* viewer) {
        const auto* text = viewer->findChild<QPlainTextEdit*>(QStringLiteral("Text"));
        ASSERT_NE(text, nullptr);
        shown = text->toPlainText();
        readOnly = text->isReadOnly();
        fixedPitch = QFontInfo(text->font()).fixedPitch();
        Press(QStringLiteral("Закрыть"))(viewer);
    });
    Click("BSee");
    // A running opener is watched, not waited for.
    EXPECT_EQ(answers.Seen().empty(), GetParam().openerExit.has_value());
    WaitForOpeners();
    const QString copyPath = QString::fromStdString(program.Path() + "convert.txt");
    ASSERT_EQ(answers.Seen().size(), 2u);
    EXPECT_TRUE(test::HasBoxKind(answers.Seen()[0], test::BoxKind::Warning));
    EXPECT_EQ(answers.Seen()[0].text,
              QStringLiteral("Не удалось открыть файл\n") + copyPath
                  + QStringLiteral("\nпрограммой просмотра рабочего стола. Файл будет "
                                   "показан в окне просмотра программы."));
    EXPECT_EQ(answers.Seen()[1].caption, QStringLiteral("Просмотр: convert.txt"));
    // The viewer shows the CRLF line ends of the copy as plain line breaks.
    EXPECT_EQ(shown, QStringLiteral("\"ИНДС\",\"ИВАНОВ\"\n\"СТАЖ\"\n"));
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(fixedPitch);
    EXPECT_TRUE(form->isVisible());
}

// The lambda names each instance after its case, such as Desktops/NoViewerTest.NoOpener.
INSTANTIATE_TEST_SUITE_P(Desktops, NoViewerTest,
                         testing::Values(NoViewerCase{"NoOpener", std::nullopt}, NoViewerCase{"OpenerFails", 1},
                                         NoViewerCase{"OpenerFailsLikeAMissingHandler", 3}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(MessageFormTest, ViewOfAMissingDataFileIsAnErrorReportAndOpensNothing)
{
    // No data file is written, so «Просмотр» has nothing to copy.
    UseOpener(0);
    ModalAnswerer answers;
    answers.Then(Press(QStringLiteral("OK")));
    Click("BSee");
    WaitForOpeners();
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(test::HasBoxKind(answers.Seen()[0], test::BoxKind::TitledError));
    // The opener was on PATH but must not have been run.
    EXPECT_TRUE(OpenedFiles().empty());
}

struct CheckWarningCase {
    std::string name;
    std::string targetDir;  // "{program}" is the program folder
    std::string settings;   // lines of [Main]; empty: no VELTA.INI
    std::string warning;
};

void PrintTo(const CheckWarningCase& c, std::ostream* os) { *os << c.name; }

class CheckWarningTest : public MessageFormTest, public testing::WithParamInterface<CheckWarningCase> { };

TEST_P(CheckWarningTest, WarnsAndStartsNothing)
{
    const auto& c = GetParam();
    // "{program}" in the case's folder is replaced before the dialog is built on it.
    Aim(InProgram(c.targetDir, program.Path()));
    WriteData("data");
    if (!c.settings.empty())
        WriteSettings(c.settings);
    ModalAnswerer answers;
    answers.Then(Press(QStringLiteral("OK")));
    // Without the fund's checker the program's own check of the data file follows at once.
    const bool ownCheck = c.warning.find("проверочная программа") != std::string::npos;
    if (ownCheck)
        answers.Then(Press(QStringLiteral("Закрыть")));
    Click("BCheck");
    ASSERT_EQ(answers.Seen().size(), ownCheck ? 2u : 1u);
    EXPECT_TRUE(test::HasBoxKind(answers.Seen()[0], test::BoxKind::Warning));
    if (ownCheck) {
        EXPECT_EQ(answers.Seen()[1].className, QStringLiteral("tovrin::CheckWindow"));
        EXPECT_TRUE(answers.Seen()[1].caption.startsWith(QStringLiteral("Проверка файла pfr00.01")));
    }
    // The warning offers only OK.
    EXPECT_EQ(answers.Seen()[0].buttons, QStringList{QStringLiteral("OK")});
    // The exact text is checked, including its leading blank and the path on a line of its own.
    EXPECT_EQ(answers.Seen()[0].text.toStdString(), InProgram(c.warning, program.Path()));
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckWarningTest,
                         testing::Values(
                             // The path as it is on disk, letter case kept; it starts a line of
                             // its own, so the box never breaks inside it.
                             CheckWarningCase{"DataFileMissing", "/nonexistent/Отчеты/", "",
                                              " НЕ найден файл с данными\n/nonexistent/Отчеты/pfr00.01"},
                             CheckWarningCase{"DefaultCheckerMissing", "{program}out/", "",
                                              " НЕ найдена проверочная программа\n{program}CHECKPSN/checkpsn.exe"},
                             CheckWarningCase{"SettingWithBackslashes", "{program}out/",
                                              "sPathCheckPSN=C:\\Tools\\check.exe",
                                              " НЕ найдена проверочная программа\nC:/Tools/check.exe"}),
                         [](const auto& testCase) { return testCase.param.name; });

struct CheckerStartCase {
    std::string name;
    std::string settingsFile;  // empty: none
    std::string settings;      // "{program}" is the program folder
    std::string checker;       // where the checker is, under the program folder
    std::string folder;        // where it must run, under the program folder
};

void PrintTo(const CheckerStartCase& c, std::ostream* os) { *os << c.name; }

class CheckerStartTest : public MessageFormTest, public testing::WithParamInterface<CheckerStartCase> { };

TEST_P(CheckerStartTest, RunsTheCheckerInItsFolderWithTheDataPathAndTheFixedArgument)
{
    const auto& c = GetParam();
    WriteData("data");
    if (!c.settingsFile.empty())
        program.Write(c.settingsFile, "[Main]\r\n" + InProgram(c.settings, program.Path()) + "\r\n");
    PlaceChecker(c.checker);
    Click("BCheck");
    // The recorder writes its working folder, then one line per argument: the data path and the
    // fixed argument.
    EXPECT_EQ(CheckerRecord(), std::vector<std::string>({program.Path() + c.folder, DataPath(), "R5TE#QON"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckerStartTest,
    testing::Values(CheckerStartCase{"Default", "", "", "CHECKPSN/checkpsn.exe", "CHECKPSN"},
                    CheckerStartCase{"DefaultFoundIgnoringCase", "", "", "checkpsn/CheckPsn.EXE", "checkpsn"},
                    CheckerStartCase{"FromTheSetting", "VELTA.INI", "sPathCheckPSN={program}Tools/check.exe",
                                     "Tools/check.exe", "Tools"},
                    CheckerStartCase{"SettingsFileFoundIgnoringCase", "velta.ini",
                                     "SPATHCHECKPSN=\"{program}Tools/check.exe\"", "Tools/check.exe", "Tools"}),
    [](const auto& testCase) { return testCase.param.name; });

class DataPathArgumentTest : public MessageFormTest, public testing::WithParamInterface<std::string> { };

TEST_P(DataPathArgumentTest, ReachesTheCheckerIntactAsOneArgument)
{
    // The folder name holds blanks, quotes or shell syntax; the data file goes inside it.
    Aim(program.Path() + GetParam() + "/");
    program.Write(GetParam() + "/pfr00.01", "data");
    PlaceChecker("CHECKPSN/checkpsn.exe");
    Click("BCheck");
    EXPECT_EQ(CheckerRecord(), std::vector<std::string>({program.Path() + "CHECKPSN", DataPath(), "R5TE#QON"}));
    // Had a shell read the path, "$(touch injected)" or the backquoted form would have created
    // this file in the checker's working folder.
    EXPECT_FALSE(std::filesystem::exists(program.Path() + "CHECKPSN/injected"));
}

INSTANTIATE_TEST_SUITE_P(Folders, DataPathArgumentTest,
                         testing::Values("with blanks", "quote\"d", "semi;colon", "$(touch injected)",
                                         "`touch injected`"));

struct LongPathCase {
    std::string name;
    std::string targetDir;
    bool elided;
};

void PrintTo(const LongPathCase& c, std::ostream* os) { *os << c.name; }

class LongPathTest : public MessageFormTest, public testing::WithParamInterface<LongPathCase> { };

TEST_P(LongPathTest, KeepsTheDialogsSizeAndPlaceAndShowsTheWholePathAsTooltip)
{
    // targetDir is used as given, with no temp folder in front of it.
    Aim(GetParam().targetDir);
    const QString path = QString::fromStdString(DataPath());
    form->SetMessage(QStringLiteral("\rФайл ") + path + QStringLiteral(" записан."));
    // Taken before show, so the test shows that a long path neither moves nor grows the dialog.
    const QPoint placed = form->pos();
    form->show();
    QApplication::processEvents();

    EXPECT_EQ(form->size(), QSize(325, 91));
    EXPECT_EQ(form->pos(), placed);
    const auto* message = form->findChild<QLabel*>(QStringLiteral("LMessage"));
    // Every line of the label must fit its width in the label's own font.
    for (const QString& line : message->text().split(QLatin1Char('\n')))
        EXPECT_LE(message->fontMetrics().horizontalAdvance(line), message->width()) << line.toStdString();
    // The Exit button keeps its place and size however long the path is.
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("BExit"))->geometry(), QRect(208, 7, 75, 25));
    if (GetParam().elided) {
        // U+2026 is the ellipsis put where part of the path was cut out; the file name and
        // «записан.» stay whole at the end.
        EXPECT_TRUE(message->text().contains(QChar(0x2026)));
        EXPECT_TRUE(message->text().endsWith(QStringLiteral("pfr00.01 записан.")));
        EXPECT_EQ(message->toolTip(), path);
    } else {
        EXPECT_EQ(message->text(), QStringLiteral("\nФайл ") + path + QStringLiteral(" записан."));
        EXPECT_TRUE(message->toolTip().isEmpty());
    }

    // A wider dialog shows more of the path.
    const qsizetype shownBefore = message->text().size();
    // A wider dialog must fit the path again into the new width.
    form->resize(900, 91);
    QApplication::processEvents();
    if (GetParam().elided) {
        EXPECT_GT(message->text().size(), shownBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LongPathTest,
    testing::Values(LongPathCase{"Short", "/data/", false},
                    LongPathCase{"ShortWithBlank", "/home/user/My Files/", false},
                    LongPathCase{"Long", "/home/accountant/" + std::string(120, 'x') + "/archive/", true},
                    LongPathCase{"LongCyrillic",
                                 "/home/бухгалтер/Документы/Пенсионный фонд/Отчеты за 2001 год/Второй квартал/", true}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(MessageFormTest, ClicksAndKeysGivenWhileTheCheckerRunsAreDroppedNotReplayed)
{
    WriteData("data");
    PlaceChecker("CHECKPSN/checkpsn.exe");
    const std::string release = program.Path() + "release";
    // The recorder polls for this file up to 1000 times, 10 ms apart, so the checker stays running
    // until the release file is made.
    qputenv("TOVRIN_CHECKER_HOLD", QByteArray::fromStdString(release));
    form->show();
    auto* check = form->findChild<QPushButton*>(QStringLiteral("BCheck"));

    // The user's impatience, made ready here and handed in while the checker runs.
    std::vector<std::pair<QObject*, QEvent*>> impatience;
    const QPointF inside(10, 10);
    for (int i = 0; i < 3; ++i) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            impatience.emplace_back(check,
                                    new QMouseEvent(type, inside, check->mapToGlobal(inside), Qt::LeftButton,
                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
    }
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        impatience.emplace_back(check, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    const std::string runs = RecordPath() + ".runs";
    // .runs is written only after the arguments have been recorded, so its presence shows the
    // checker is running; the events are posted only then, and the release file is made last.
    std::thread user([&] {
        while (!std::filesystem::exists(runs))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (auto [receiver, event] : impatience)
            QCoreApplication::postEvent(receiver, event);
        std::ofstream(release) << "";
    });
    // Returns only once the checker ends, so the posted clicks and key presses are waiting in the
    // queue while it runs.
    Click("BCheck");
    user.join();
    qunsetenv("TOVRIN_CHECKER_HOLD");
    // Delivers the posted events now; a second run here would mean they were replayed.
    QApplication::processEvents();
    // One run only: the three clicks and the space key were dropped.
    EXPECT_EQ(ReadAll(runs), "run\n");

    // Afterwards the dialog answers again.
    Click("BCheck");
    // After the run a click works again and starts a second run.
    EXPECT_EQ(ReadAll(runs), "run\nrun\n");
}

TEST_F(MessageFormTest, ACheckerThatCannotBeStartedGivesTheDosSessionError)
{
    WriteData("data");
    // A plain text file without the execute bit, so starting it fails.
    program.Write("CHECKPSN/checkpsn.exe", "not a program");
    ModalAnswerer answers;
    answers.Then(Press(QStringLiteral("OK")));
    Click("BCheck");
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(test::HasBoxKind(answers.Seen()[0], test::BoxKind::Error));
    EXPECT_EQ(answers.Seen()[0].text, QStringLiteral("Ошибка вызова DOS сеанса"));
    EXPECT_EQ(answers.Seen()[0].buttons, QStringList{QStringLiteral("OK")});
    // Why, in the same box at once.
    EXPECT_EQ(answers.Seen()[0].informative.toStdString(),
              "Программа " + program.Path()
                  + "CHECKPSN/checkpsn.exe не запускается: у файла нет права на запуск "
                    "(chmod +x).");
    // The reason goes in the informative text, and the details part stays empty.
    EXPECT_TRUE(answers.Seen()[0].details.isEmpty());
}

// A script whose first line names a program that is not there (a Windows line end makes
// "/bin/sh" into "/bin/sh" and a carriage return) is told as such, the line made visible.
TEST_F(MessageFormTest, ACheckerScriptWithABrokenFirstLineIsToldWithThatLine)
{
    struct Case {
        std::string firstLine;
        std::string said;
        bool windowsLineEnd;
    };
    const Case cases[] = {
        {"#!/bin/sh\r\n", "первая строка файла «#!/bin/sh[CR]» называет программу /bin/sh[CR], а такой программы нет",
         true},
        {"#! /nonexistent/shell -e\n",
         "первая строка файла «#! /nonexistent/shell -e» называет программу /nonexistent/shell, а такой программы нет",
         false},
    };
    WriteData("data");
    const std::string checker = program.Path() + "CHECKPSN/checkpsn.exe";
    for (const Case& c : cases) {
        // The body ends in CRLF as well; only the first line decides what fails.
        program.Write("CHECKPSN/checkpsn.exe", c.firstLine + "exit 0\r\n");
        // Made executable, so the failure comes from its first line and not from a missing execute
        // bit.
        std::filesystem::permissions(checker, std::filesystem::perms::owner_all);
        ModalAnswerer answers;
        answers.Then(Press(QStringLiteral("OK")));
        Click("BCheck");
        ASSERT_EQ(answers.Seen().size(), 1u);
        EXPECT_EQ(answers.Seen()[0].text, QStringLiteral("Ошибка вызова DOS сеанса"));
        const std::string why = answers.Seen()[0].informative.toStdString();
        EXPECT_NE(why.find("Программа " + checker + " не запускается: " + c.said), std::string::npos) << why;
        // The sed hint for stripping carriage returns appears only when the first line ended with
        // CR.
        EXPECT_EQ(why.find("sed -i 's/\\r$//' '" + checker + "'") != std::string::npos, c.windowsLineEnd) << why;
    }
}

// The dialog can be made larger, never so small that its buttons vanish.
TEST_F(MessageFormTest, CannotBeShrunkUntilItsButtonsVanish)
{
    form->show();
    // Far smaller than the buttons need; the dialog must stay large enough to show all three.
    form->resize(60, 20);
    QApplication::processEvents();
    for (const char* button : {"BSee", "BCheck", "BExit"}) {
        const auto* shown = form->findChild<QPushButton*>(QLatin1String(button));
        EXPECT_TRUE(form->rect().contains(QRect(shown->mapTo(form.get(), QPoint(0, 0)), shown->size()))) << button;
    }
    form->resize(500, 200);
    QApplication::processEvents();
    // Growing is allowed and kept exactly.
    EXPECT_EQ(form->size(), QSize(500, 200));
}

TEST_F(MessageFormTest, ExitAndTheCloseBoxCloseItWhileEscDoesNothing)
{
    form->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the form; it must stay open.
    QApplication::sendEvent(form.get(), &escape);
    EXPECT_TRUE(form->isVisible());

    Click("BExit");
    EXPECT_FALSE(form->isVisible());
    // Exit closes the dialog with result 2.
    EXPECT_EQ(form->result(), 2);

    // Reset to 0, so that a 2 afterwards can only come from closing through the close box.
    form->setResult(0);
    form->show();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), 2);
}

}  // namespace
}  // namespace tovrin
