/*
 * Tests the program's message boxes by queuing answers in a ModalAnswerer before the call that
 * shows a box, then checking what it recorded: kind, buttons, text, informative text and details.
 * The answers are queued first because each show call returns only once its box has been answered.
 * Parameterised suites cover each kind of box and the yes/no answers. Another runs every box
 * against every desktop font set. Single tests cover the full-stop rule, the visible reason, the
 * default answer and the warning list box.
 */
#include "tests/support/modal_answerer.h"
#include "tests/support/visible_text.h"
#include "widgets/message_boxes.h"
#include "widgets/warning_list_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace tovrin {
namespace {

using test::ModalAnswerer;
using test::Press;

struct BoxCase {
    std::string name;
    std::function<void()> show;
    test::BoxKind kind;
    QStringList buttons;
    // By default the box must show kText with its "\r" turned into a "\n" line break.
    QString shown = QStringLiteral("один\nдва");
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxKindTest : public testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override { test::EnsureApplication(); }
};

TEST_P(MessageBoxKindTest, HasItsCaptionIconAndButtonsAndBreaksLinesAtCr)
{
    ModalAnswerer answers;
    // The first listed button closes the box, so the call below returns.
    answers.Then(Press(GetParam().buttons.front()));
    GetParam().show();
    // Exactly one box must have opened for the single call.
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(test::HasBoxKind(answers.Seen()[0], GetParam().kind));
    EXPECT_EQ(answers.Seen()[0].buttons, GetParam().buttons);
    EXPECT_EQ(answers.Seen()[0].text, GetParam().shown);
}

// Carriage returns separate lines here; each box must show them as "\n".
const QString kText = QStringLiteral("один\rдва");
const QStringList kOk{QStringLiteral("OK")};
// Button texts carry the "&" mnemonic marker, and the comparisons include it.
const QStringList kYesNo{QStringLiteral("&Да"), QStringLiteral("&Нет")};

// In GeneralError, RunGuarded catches the thrown exception and shows its message as an error box,
// with the line break converted and a full stop added.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageBoxKindTest,
    testing::Values(
        BoxCase{"Plain", [] { ui::ShowPlainMessage(nullptr, kText); }, test::BoxKind::TitledNote, kOk},
        BoxCase{"Warning", [] { ui::ShowWarning(nullptr, kText); }, test::BoxKind::Warning, kOk},
        BoxCase{"WarningQuestion", [] { ui::AskWarningYesNo(nullptr, kText); }, test::BoxKind::Warning, kYesNo},
        BoxCase{"Confirmation", [] { ui::AskConfirmation(nullptr, kText); }, test::BoxKind::Question, kYesNo},
        BoxCase{"Error", [] { ui::ShowError(nullptr, kText); }, test::BoxKind::Error, kOk},
        BoxCase{"GeneralError", [] { ui::RunGuarded(nullptr, [] { throw std::runtime_error("один\rдва"); }); },
                test::BoxKind::TitledError, kOk, QStringLiteral("один\nдва.")}),
    [](const auto& testCase) { return testCase.param.name; });

struct AnswerCase {
    std::string name;
    test::ModalAnswerer::Answer answer;
    bool yes;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class YesNoAnswerTest : public testing::TestWithParam<AnswerCase> {
protected:
    void SetUp() override { test::EnsureApplication(); }
};

TEST_P(YesNoAnswerTest, OnlyYesSaysYes)
{
    ModalAnswerer answers;
    answers.Then(GetParam().answer);
    // AskConfirmation answers true only for the yes button; closing the box by its close button
    // counts as no.
    EXPECT_EQ(ui::AskConfirmation(nullptr, QStringLiteral("?")), GetParam().yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, YesNoAnswerTest,
                         testing::Values(AnswerCase{"Yes", Press(QStringLiteral("&Да")), true},
                                         AnswerCase{"No", Press(QStringLiteral("&Нет")), false},
                                         AnswerCase{"CloseBox", test::CloseBox(), false}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(GeneralErrorText, GetsAFullStopWhenItsLastCharacterSortsAfterIt)
{
    // A full stop is added when the last character's code is above that of ".". Letters, digits
    // and "?" ("Что?" gives "Что?.") get one. ".", ")" and "-" sort at or below it and get none.
    // Empty text stays empty.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Файл не найден", "Файл не найден."},
        {"Готово.", "Готово."},
        {"Что?", "Что?."},
        {"код 5", "код 5."},
        {"(скобка)", "(скобка)"},
        {"", ""},
        {"конец -", "конец -"},
    };
    // A failure names the input text.
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(ui::WithFullStop(text), shown) << text.toStdString();
}

// Why something failed stands in the box at once, under its text, not behind a button, and
// ends as a sentence.
TEST(PlainMessageReason, IsShownUnderTheTextWithoutADetailsButton)
{
    test::EnsureApplication();
    ModalAnswerer answers;
    bool reasonVisible = false;
    // The check runs while the box is still open, because visibility can only be judged then. It
    // then presses OK so that the call returns.
    answers.Then([&](QWidget* box) {
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            // The reason is expected with its full stop already added.
            if (label->text() == QStringLiteral("строка 7: не число."))
                reasonVisible = label->isVisible();
        }
        Press(QStringLiteral("OK"))(box);
    });
    ui::ShowPlainMessage(nullptr, QStringLiteral("Сбой"), QStringLiteral("строка 7: не число"));
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].text, QStringLiteral("Сбой"));
    EXPECT_EQ(answers.Seen()[0].informative, QStringLiteral("строка 7: не число."));
    // Empty details means nothing of the reason is hidden behind a details button.
    EXPECT_TRUE(answers.Seen()[0].details.isEmpty());
    EXPECT_EQ(answers.Seen()[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(reasonVisible);
}

// Every box shows its whole text and reason, broken at blanks only, with a long path whole on
// its line, inside a box that fits the screen, whatever the desktop's fonts.
struct LongTextCase {
    std::string name;
    std::function<void()> show;
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.name; }

// A long path with no blanks, so it is one word that must stay whole on its own line.
const QString kPath =
    QStringLiteral("/home/accountant/pension-fund-2001/second-quarter/Отчеты-за-квартал/ind2001-01.txt");
// Four copies of kPath joined without blanks: one word used by the PathWiderThanTheScreen case.
const QString kLongPath = kPath.repeated(4);
// Mixes the path with ordinary words, so both breaking at blanks and keeping the path whole are
// exercised in one reason.
const QString kReason = QStringLiteral("Нет доступа к ") + kPath + QStringLiteral(" (Permission denied): ")
    + QStringLiteral("попросите владельца папки дать вам право записи в неё или выберите другую папку");

// Each box case is paired with each desktop font set, so the layout is checked under every font.
class WholeTextTest : public testing::TestWithParam<std::tuple<test::FontSet, LongTextCase>> {
protected:
    void SetUp() override { test::EnsureApplication(); }
};

TEST_P(WholeTextTest, EveryWordLiesInsideTheVisibleLabel)
{
    // The font set stays the application font until this object is destroyed at the end of the
    // test.
    const test::ApplicationFont fonts(std::get<0>(GetParam()));
    ModalAnswerer answers;
    // The check runs inside the answer, while the box is laid out on screen. The box is then
    // closed rather than answered by a button, since the cases have different buttons.
    answers.Then([](QWidget* box) {
        EXPECT_TRUE(test::ShowsWholeText(box));
        box->close();
    });
    std::get<1>(GetParam()).show();
}

// Test names join the font set's name and the case's name with "_".
INSTANTIATE_TEST_SUITE_P(
    Boxes, WholeTextTest,
    testing::Combine(
        testing::ValuesIn(test::DesktopFontSets()),
        testing::Values(
            LongTextCase{"Question",
                         [] {
                             ui::AskWarningYesNo(nullptr,
                                                 QStringLiteral("Файл ") + kPath
                                                     + QStringLiteral(" существует. Перезаписать?"));
                         }},
            LongTextCase{"ErrorWithReason",
                         [] { ui::ShowError(nullptr, QStringLiteral("Не удалось записать файл\r") + kPath, kReason); }},
            LongTextCase{"PathWiderThanTheScreen", [] { ui::ShowPlainMessage(nullptr, kLongPath, kLongPath); }},
            LongTextCase{"ManyLines", [] { ui::ShowWarning(nullptr, (kReason + QStringLiteral("\r")).repeated(6)); }},
            LongTextCase{"Short",
                         [] { ui::AskConfirmation(nullptr, QStringLiteral("Создать опись документов (АДВ-6-1)?")); }},
            LongTextCase{"WarningList",
                         [] {
                             // The save callback reports success, so closing the box ends the
                             // call.
                             ui::ShowWarningList(nullptr, kReason, QStringLiteral("a"), QStringLiteral("Сохранить"),
                                                 [](QWidget*) { return true; });
                         }})),
    [](const auto& testCase) { return std::get<0>(testCase.param).name + "_" + std::get<1>(testCase.param).name; });

// A question whose "yes" destroys what cannot be had back answers Enter with "no".
TEST(YesNoDefault, IsTheAnswerAsked)
{
    test::EnsureApplication();
    // Both defaults are tried, each with a fresh answerer.
    for (const ui::Answer byDefault : {ui::Answer::Yes, ui::Answer::No}) {
        ModalAnswerer answers;
        QString pressed;
        answers.Then([&](QWidget* widget) {
            const auto* box = static_cast<QMessageBox*>(widget);
            // The default button's text is recorded before Return is pressed, because Return
            // activates that button.
            pressed = box->defaultButton() != nullptr ? box->defaultButton()->text() : QString();
            QTest::keyClick(widget, Qt::Key_Return);
        });
        const bool yes = ui::AskWarningYesNo(nullptr, QStringLiteral("Заменить?"), byDefault);
        // Return must give the answer that was asked for as the default.
        EXPECT_EQ(yes, byDefault == ui::Answer::Yes);
        EXPECT_EQ(pressed, byDefault == ui::Answer::Yes ? QStringLiteral("&Да") : QStringLiteral("&Нет"));
    }
}

// A long list is open in a scrollable area from the start, with no button to hide it; the
// box can be enlarged and the list grows with it. A save that did not happen keeps the box
// open with its list; one that did closes it.
TEST(WarningList, IsOpenAtOnceCanBeEnlargedAndStaysOpenUntilSaved)
{
    test::EnsureApplication();
    bool listVisible = false, stillOpen = false;
    QStringList otherButtons;
    QSize listBefore, listAfter;
    // The first Save reports a failed save and the second a successful one; saves counts the
    // calls.
    std::vector<bool> saveResults = {false, true};
    int saves = 0;
    ModalAnswerer answers;
    answers
        .Then([&](QWidget* widget) {
            auto* box = static_cast<QMessageBox*>(widget);
            const QTextEdit* area = box->findChild<QTextEdit*>();
            ASSERT_NE(area, nullptr);
            // The "a\rb" list must appear with its carriage return as a line break.
            listVisible = area->isVisible() && area->toPlainText() == QStringLiteral("a\nb");
            // Any visible button other than Save or OK counts as an extra button, such as one that
            // would hide the list.
            for (QAbstractButton* button : box->buttons()) {
                if (button->isVisible() && button->text() != QStringLiteral("Сохранить")
                    && button->text() != QStringLiteral("OK"))
                    otherButtons << button->text();
            }
            listBefore = area->size();
            // The box grows by 300 by 200 pixels; the list must take more than 200 by 100 of that.
            box->resize(box->width() + 300, box->height() + 200);
            QApplication::processEvents();
            listAfter = area->size();
            // The save callback returns false here, so the box must stay open.
            Press(QStringLiteral("Сохранить"))(box);  // not saved
            QApplication::processEvents();
            stillOpen = box->isVisible() && area->toPlainText() == QStringLiteral("a\nb");
        })
        .Then(Press(QStringLiteral("Сохранить")));  // saved
    ui::ShowWarningList(nullptr, QStringLiteral("Текст"), QStringLiteral("a\rb"), QStringLiteral("Сохранить"),
                        [&](QWidget* box) {
                            EXPECT_NE(box, nullptr);
                            // The callback's count picks the next scripted result and shows how
                            // many times Save called it.
                            return saveResults[static_cast<std::size_t>(saves++)];
                        });
    // One entry for each of the two answers given to the box.
    ASSERT_EQ(answers.Seen().size(), 2u);
    EXPECT_TRUE(test::HasBoxKind(answers.Seen()[0], test::BoxKind::Warning));
    EXPECT_TRUE(listVisible);
    EXPECT_TRUE(otherButtons.isEmpty()) << otherButtons.join(QLatin1Char(',')).toStdString();
    EXPECT_GT(listAfter.width(), listBefore.width() + 200);
    EXPECT_GT(listAfter.height(), listBefore.height() + 100);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace tovrin
