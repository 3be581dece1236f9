// Every message box of the program shows its whole text, with the desktop's usual fonts as
// with Liberation: every word of it lies inside the visible label.
#include "app/about_box.h"
#include "app/app_messages.h"
#include "preview/preview_messages.h"
#include "results/results_messages.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/visible_text.h"
#include "widgets/message_boxes.h"
#include "widgets/widgets_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace tovrin {
namespace {

// `show` opens one modal box and returns once the test's answerer has closed it.
struct ProgramBox {
    std::string name;
    std::function<void()> show;
};

void PrintTo(const ProgramBox& c, std::ostream* os) { *os << c.name; }

// A long path with Cyrillic, blanks and digits, so every message that quotes it has to wrap.
const QString kPath = QStringLiteral(
    "/home/бухгалтер/Документы/Пенсионный фонд/Отчеты за 2001 год/samples/ind2001-01-второй-квартал.txt");

// Each case pairs a desktop font set with a box, and Combine runs every box under every font set.
class ProgramBoxTest : public testing::TestWithParam<std::tuple<test::FontSet, ProgramBox>> {
protected:
    void SetUp() override { test::EnsureApplication(); }
};

TEST_P(ProgramBoxTest, ShowsItsWholeText)
{
    // The font set is applied before the box is built and lasts for the whole test.
    const test::ApplicationFont fonts(std::get<0>(GetParam()));
    test::ModalAnswerer answers;
    // The answer is queued before show() because the box blocks until it is closed. Closing it
    // lets show() return.
    answers.Then([](QWidget* box) {
        EXPECT_TRUE(test::ShowsWholeText(box));
        box->close();
    });
    std::get<1>(GetParam()).show();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ProgramBoxTest,
    testing::Combine(
        testing::ValuesIn(test::DesktopFontSets()),
        testing::Values(
            ProgramBox{
                "Overwrite",
                [] { ui::AskWarningYesNo(nullptr, results_messages::OverwriteQuestion(kPath), ui::Answer::No); }},
            ProgramBox{"Inventory",
                       [] { ui::AskConfirmation(nullptr, QStringLiteral("Создать опись документов (АДВ-6-1)?")); }},
            ProgramBox{"NoFolder", [] { ui::ShowPlainMessage(nullptr, QStringLiteral("Не выбрана папка.")); }},
            ProgramBox{"NoPrinter",
                       [] { ui::AskConfirmation(nullptr, preview::preview_messages::NoPrinterSavePdf()); }},
            ProgramBox{"PdfSaved", [] { ui::ShowPlainMessage(nullptr, preview::preview_messages::PdfSaved(kPath)); }},
            ProgramBox{"ListSaved", [] { ui::ShowPlainMessage(nullptr, results_messages::CheckListSaved(kPath)); }},
            ProgramBox{"CheckerCannotOpen",
                       [] { ui::ShowWarning(nullptr, results_messages::CheckerCannotOpen(kPath)); }},
            ProgramBox{"CheckerNotStarted",
                       [] {
                           // The only case that passes two texts, a headline and a detail that
                           // quotes the path.
                           ui::ShowError(nullptr, widgets_messages::CheckerNotStarted(),
                                         widgets_messages::NotStarted(kPath, widgets_messages::NoSuchFile()));
                       }},
            ProgramBox{"About", [] { ShowAboutBox(nullptr); }})),
    [](const auto& testCase) { return std::get<0>(testCase.param).name + "_" + std::get<1>(testCase.param).name; });

}  // namespace
}  // namespace tovrin
