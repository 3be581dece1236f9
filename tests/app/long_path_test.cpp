// Long and Cyrillic paths: the wizard keeps its size and place and elides them in the middle.
#include "tests/app/wizard_fixture.h"

#include <QLabel>
#include <QLineEdit>

#include <filesystem>

namespace tovrin::test {
namespace {

struct LongPathCase {
    std::string name;
    std::string sourceFolder;  // under the data folder
    std::string targetFolder;  // under the data folder
    bool elided;
};

void PrintTo(const LongPathCase& c, std::ostream* os) { *os << c.name; }

class LongPathTest : public WizardTest, public testing::WithParamInterface<LongPathCase> { };

TEST_P(LongPathTest, Step4KeepsTheWindowAndShowsWholePathsAsTooltip)
{
    const LongPathCase& c = GetParam();
    const std::string source = data.Write(c.sourceFolder + "/pfr00.01", File2001());
    const std::string target = data.Path() + c.targetFolder;
    std::filesystem::create_directories(target);
    Open();
    GoToStep4(source, target);

    EXPECT_EQ(wizard->size(), QSize(546, 322));
    EXPECT_EQ(wizard->pos(), QPoint(222, 127));
    const auto* text = qobject_cast<QLabel*>(Widget("MainText2"));
    EXPECT_LE(text->geometry().right(), Widget("Main")->width() - 1);
    const QStringList lines = text->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Перевод файла"));
    EXPECT_EQ(lines[2], QStringLiteral("в формат 4.0 и запись в папку"));
    const QString wholeSource = QString::fromStdString(source);
    const QString wholeTarget = QString::fromStdString(target + "/");
    if (c.elided) {
        // The start and the end stay, the middle gives way.
        EXPECT_TRUE(lines[1].contains(QChar(0x2026)));
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral("pfr00.01")));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("/")));
        EXPECT_EQ(text->toolTip(), wholeSource + QLatin1Char('\n') + wholeTarget);
    } else {
        EXPECT_EQ(lines[1], wholeSource);
        EXPECT_EQ(lines[3], wholeTarget);
        EXPECT_TRUE(text->toolTip().isEmpty());
    }

    // Back to step 3: the folder box keeps the whole path and shows it as its tooltip.
    Click("BBack");
    const auto* box = Widget("DirectoryEdit1")->findChild<QLineEdit*>();
    EXPECT_EQ(box->toolTip(), QString::fromStdString(target));
    EXPECT_EQ(wizard->size(), QSize(546, 322));
}

// The choosers of steps 2 and 3 keep both ends of a long path in view: where it starts and the
// file or folder it names; the whole path is the box's tooltip and what the wizard reads.
TEST_P(LongPathTest, Steps2And3ShowBothEndsOfTheChosenPath)
{
    const LongPathCase& c = GetParam();
    const std::string source = data.Write(c.sourceFolder + "/pfr00.01", File2001());
    const std::string target = data.Path() + c.targetFolder;
    std::filesystem::create_directories(target);
    Open();
    Click("BForward");
    ChooseFile(source);
    const auto shown = [this](const char* chooser) {
        const auto* box = Widget(chooser)->findChild<QLineEdit*>();
        // What the box shows fits beside its browse button.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 20) << chooser;
        return box;
    };
    const QString wholeSource = QString::fromStdString(source);
    const QString quotedSource =
        wholeSource.contains(QLatin1Char(' ')) ? QLatin1Char('"') + wholeSource + QLatin1Char('"') : wholeSource;
    const QLineEdit* fileBox = shown("FilenameEdit1");
    EXPECT_EQ(fileBox->toolTip(), quotedSource);
    EXPECT_EQ(fileBox->text().contains(QChar(0x2026)), c.elided) << fileBox->text().toStdString();
    EXPECT_TRUE(fileBox->text().endsWith(quotedSource.right(9))) << fileBox->text().toStdString();
    EXPECT_TRUE(fileBox->text().startsWith(quotedSource.left(2))) << fileBox->text().toStdString();

    Click("BForward");
    ChooseFolder(target);
    const QLineEdit* folderBox = shown("DirectoryEdit1");
    const QString wholeTarget = QString::fromStdString(target);
    EXPECT_EQ(folderBox->toolTip(), wholeTarget);
    EXPECT_EQ(folderBox->text().contains(QChar(0x2026)), c.elided) << folderBox->text().toStdString();
    EXPECT_TRUE(folderBox->text().endsWith(wholeTarget.right(6))) << folderBox->text().toStdString();
    EXPECT_TRUE(folderBox->text().startsWith(QStringLiteral("/"))) << folderBox->text().toStdString();
    Click("BForward");
    EXPECT_EQ(State().TargetDir, target + "/");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LongPathTest,
    testing::Values(LongPathCase{"Short", "in", "out", false},
                    LongPathCase{"Long", "in/" + std::string(150, 's'), "out/" + std::string(150, 't'), true},
                    LongPathCase{"LongCyrillicWithBlanks",
                                 "Документы/Пенсионный фонд/Сведения за 2001 год/Первый квартал",
                                 "Документы/Пенсионный фонд/Переведенные сведения/Отчеты для управления", true}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(WizardTest, StepsBackToTheFirstPageDropTheStep4Tooltip)
{
    const std::string source = data.Write("in/" + std::string(150, 's') + "/pfr00.01", File2001());
    Open();
    GoToStep4(source, OutFolder());
    EXPECT_FALSE(Widget("MainText2")->toolTip().isEmpty());
    Click("BBack");
    Click("BBack");
    Click("BBack");
    EXPECT_TRUE(Widget("MainText2")->toolTip().isEmpty());
}

}  // namespace
}  // namespace tovrin::test
