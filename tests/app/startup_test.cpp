/*
 * Tests the wizard at start-up through the WizardTest fixture. When a case gives settings,
 * VELTA.INI is written into the program folder before Open. Both choosers must then show the
 * folder it names, and the first file dialog must open there. A second test checks that the window
 * has a fixed size and place, the picture's size and scaling, focus on "Далее >" and the order of
 * the tab stops.
 */
#include "tests/app/wizard_fixture.h"

#include "record_text/text_encoding.h"

#include <QLabel>
#include <QPushButton>

namespace tovrin::test {
namespace {

struct StartCase {
    std::string name;
    // An empty `folder` is a valid expectation too: an empty sPathGNI value gives an empty box.
    std::string settings;  // VELTA.INI; empty: none
    std::string folder;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartUpTest : public WizardTest, public testing::WithParamInterface<StartCase> { };

TEST_P(StartUpTest, BothChoosersShowTheInitialFolderAndStep1Opens)
{
    if (!GetParam().settings.empty())
        program.Write("VELTA.INI", GetParam().settings);
    Open();
    EXPECT_EQ(Text("FilenameEdit1").toStdString(), GetParam().folder);
    EXPECT_EQ(Text("DirectoryEdit1").toStdString(), GetParam().folder);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(Shown("Main"));
    EXPECT_FALSE(Shown("Inform"));
    EXPECT_EQ(Text("MainHeader"), QStringLiteral("Перевод сведений ПФР\nв формат 4.00"));

    // The file dialog first opens in that folder.
    Click("BForward");
    // Chooses nothing. The fixture still records the dialog, and its start folder is checked
    // below.
    ChooseFile("");
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(fileDialogs[0].start.toStdString(), GetParam().folder);
}

// Without a file the folder is "/". Windows backslashes become slashes. Section and key names
// match in capitals, and a quoted value in code page 1251 is read as Cyrillic.
INSTANTIATE_TEST_SUITE_P(Settings, StartUpTest,
                         testing::Values(StartCase{"NoSettingsFile", "", "/"},
                                         StartCase{"WindowsFolder", "[Main]\r\nsPathGNI=D:\\Data\r\n", "D:/Data"},
                                         StartCase{"EmptyValue", "[Main]\r\nsPathGNI=\r\n", ""},
                                         StartCase{"Cp1251Folder",
                                                   "[MAIN]\r\nSPATHGNI=\"" + Utf8ToCp1251("/srv/Отчеты") + "\"\r\n",
                                                   "/srv/Отчеты"}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(WizardTest, TheWindowIsFixedWithFocusOnForwardAndItsTabOrder)
{
    Open();
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("TOVRIN версия 1.03"));
    EXPECT_EQ(wizard->minimumSize(), QSize(546, 322));
    EXPECT_EQ(wizard->maximumSize(), QSize(546, 322));
    EXPECT_EQ(wizard->pos(), QPoint(222, 127));
    EXPECT_FALSE(wizard->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(wizard->focusWidget(), Widget("BForward"));
    const auto* picture = qobject_cast<QLabel*>(Widget("Reclama"));
    EXPECT_EQ(picture->pixmap().size(), QSize(209, 272));
    // The 209×272 picture is scaled down to fit a 203×266 label.
    EXPECT_EQ(picture->geometry(), QRect(1, 1, 203, 266));
    EXPECT_TRUE(picture->hasScaledContents());

    // The tab stops from "Далее >" round the window, each named by its control.
    QStringList chain;
    QWidget* start = Widget("BForward");
    QWidget* w = start;
    // Walks the focus chain from BForward until it comes back, counting only widgets that take Tab
    // focus. An unnamed widget, or one named "box", is recorded under its parent's name, so a
    // chooser's inner box shows up as the chooser.
    do {
        if (w->focusPolicy() & Qt::TabFocus) {
            QWidget* named =
                w->objectName().isEmpty() || w->objectName() == QLatin1String("box") ? w->parentWidget() : w;
            chain << named->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != start);
    EXPECT_EQ(chain, QStringList({"BForward", "BCancel", "BBack", "BObzor", "FilenameEdit1", "DirectoryEdit1"}));
}

}  // namespace
}  // namespace tovrin::test
