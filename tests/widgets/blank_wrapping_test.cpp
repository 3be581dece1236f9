/*
 * Checks WrapAtBlanks against a table of cases, each run as its own named test. Every case gives a
 * text, a sample text whose width in Liberation Sans at 10 points becomes the line width, and the
 * lines expected back. Because the width is measured rather than fixed, the expected breaks hold
 * whatever font fontconfig actually hands over. The application is ensured before any metrics are
 * taken.
 */
#include "tests/support/modal_answerer.h"
#include "widgets/blank_wrapping.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin {
namespace {

// The widths are measured in the font used, so that the cases hold whichever font that is.
struct WrapCase {
    // Becomes the suffix of the generated test name and is what PrintTo shows.
    std::string name;
    QString text;
    QString widthOf;  // the lines may be as wide as this text
    QStringList lines;
};

// Lets gtest report a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapAtBlanksTest : public testing::TestWithParam<WrapCase> {
protected:
    void SetUp() override { test::EnsureApplication(); }
};

TEST_P(WrapAtBlanksTest, BreaksOnlyAtBlanksUnlessAWordIsWiderThanALine)
{
    // Example: with the width of "/home/user/fol" (14 characters), the cut falls after the last
    // "/" at index 10, since 10 is at least 14/2. That gives "/home/user/" and then "folder/file".
    // The "жжжжж" width has no slash to use, so the word is cut every five characters: 5, 5, 1.
    const QFontMetrics metrics(QFont(QStringLiteral("Liberation Sans"), 10));
    const WrapCase& c = GetParam();
    EXPECT_EQ(ui::WrapAtBlanks(c.text, metrics, metrics.horizontalAdvance(c.widthOf)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapAtBlanksTest,
    testing::Values(WrapCase{"FitsWhole", "Файл записан.", "Файл записан.", {"Файл записан."}},
                    WrapCase{"BreaksAtTheLastBlankThatFits",
                             "Файл /a/b-c.txt существует. Перезаписать?",
                             "Файл /a/b-c.txt сущ",
                             {"Файл /a/b-c.txt", "существует.", "Перезаписать?"}},
                    WrapCase{"APathStaysWholeOnALineOfItsOwn",
                             "Файл /home/user/ind2001-01 существует.",
                             "/home/user/ind2001-01",
                             {"Файл", "/home/user/ind2001-01", "существует."}},
                    WrapCase{"KeepsLineBreaksEmptyLinesAndLeadingBlanks",
                             " НЕ найден\n\nфайл",
                             "НЕ найден файл",
                             {" НЕ найден", "", "файл"}},
                    WrapCase{"AWordWiderThanALineBreaksAfterASlash",
                             "/home/user/folder/file",
                             "/home/user/fol",
                             {"/home/user/", "folder/file"}},
                    WrapCase{"AWordWithoutSlashesBreaksWhereItMust", "жжжжжжжжжжж", "жжжжж", {"жжжжж", "жжжжж", "ж"}}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tovrin
