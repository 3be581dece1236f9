// How the program names itself to the desktop, and the titles its windows show.
#include "app/application_identity.h"
#include "app/form_rekv.h"
#include "preview/preview_window.h"
#include "results/message_form.h"
#include "tests/app/wizard_fixture.h"
#include "widgets/message_boxes.h"

#include <QGuiApplication>

#include <functional>
#include <memory>

namespace tovrin::test {
namespace {

// The title the window manager is given: Qt appends " — " and the display name to a window's
// title when a display name is set and the title does not already end with it.
QString ShownTitle(const QString& title)
{
    // With display name "B", the title "A" is shown as "A — B", while "A — B" itself is shown
    // unchanged.
    const QString name = QGuiApplication::applicationDisplayName();
    if (name.isEmpty() || title.endsWith(name))
        return title;
    return title + QStringLiteral(" — ") + name;
}

TEST_F(WizardTest, TheTaskBarSaysPerevodIsAndTheWindowsCarryTheProgramsPicture)
{
    SetApplicationIdentity();
    Open();
    EXPECT_EQ(wizard->windowIconText(), QStringLiteral("Перевод ИС"));
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("TOVRIN версия 1.03"));
    EXPECT_EQ(QGuiApplication::applicationName(), QStringLiteral("Tovrin"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("tovrin"));
    EXPECT_FALSE(wizard->windowIcon().isNull());
    // A non-null 48×48 pixmap shows the icon has an image that can be drawn at task-bar size, not
    // only that an icon was set.
    EXPECT_FALSE(wizard->windowIcon().pixmap(48, 48).isNull());
}

// One window kind: the gtest name, the expected caption and a factory that builds the window.
struct TitleCase {
    std::string name;
    QString caption;
    // The factory receives the program folder and the fixture's preview settings, which are kept
    // in the fixture so they exist for the window's whole life.
    std::function<std::unique_ptr<QWidget>(const std::string& programDir, preview::PreviewSettings& settings)> make;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class WindowTitleTest : public WizardTest, public testing::WithParamInterface<TitleCase> {
protected:
    preview::PreviewSettings previewSettings;
};

TEST_P(WindowTitleTest, IsTheWindowsCaptionAndNothingMore)
{
    SetApplicationIdentity();
    const TitleCase& c = GetParam();
    const std::unique_ptr<QWidget> window = c.make(program.Path(), previewSettings);
    EXPECT_EQ(window->windowTitle(), c.caption);
    // ShownTitle equals the caption only when the display name is empty or already ends the
    // caption, so the window manager receives the caption with nothing appended.
    EXPECT_EQ(ShownTitle(window->windowTitle()), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowTitleTest,
    testing::Values(TitleCase{"Wizard", QStringLiteral("TOVRIN версия 1.03"),
                              [](const std::string& programDir, auto&) {
                                  return std::make_unique<TCFormatForm>(programDir, WizardServices{});
                              }},
                    TitleCase{"Requisites", QStringLiteral("Заполните реквизиты"),
                              [](const std::string&, auto&) { return std::make_unique<TFormRekv>(nullptr); }},
                    TitleCase{"Result", QStringLiteral("Перевод произведен успешно."),
                              [](const std::string& programDir, auto&) {
                                  return std::make_unique<TMessageForm>(programDir, programDir, nullptr);
                              }},
                    TitleCase{"Preview", QStringLiteral("Предварительный просмотр"),
                              [](const std::string& programDir, preview::PreviewSettings& settings) {
                                  return std::make_unique<preview::PreviewWindow>(
                                      report::PreparedReport{}, settings, QString::fromStdString(programDir), nullptr);
                              }}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(MessageBoxTitle, IsTheBoxsCaptionAndNothingMore)
{
    EnsureApplication();
    SetApplicationIdentity();
    // Each queued answer presses a button on the next modal box to appear, so the four answers
    // match the four calls below in order; the third box is a question and is answered "&Нет".
    ModalAnswerer answers;
    answers.Then(Press(QStringLiteral("OK")))
        .Then(Press(QStringLiteral("OK")))
        .Then(Press(QStringLiteral("&Нет")))
        .Then(Press(QStringLiteral("OK")));
    ui::ShowPlainMessage(nullptr, QStringLiteral("Не выбрана папка."));
    ui::ShowWarning(nullptr, QStringLiteral("Файл не найден."));
    ui::AskConfirmation(nullptr, QStringLiteral("Создать опись документов (АДВ-6-1)?"));
    ui::ShowError(nullptr, QStringLiteral("Ошибка вызова DOS сеанса"));
    const QStringList captions = {QStringLiteral("Перевод ИС"), QStringLiteral("Предупреждение"),
                                  QStringLiteral("Подтверждение"), QStringLiteral("Ошибка")};
    // Seen records each box's caption in the order the boxes appeared, so index i pairs with
    // captions[i].
    ASSERT_EQ(answers.Seen().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(answers.Seen()[i].caption, captions[qsizetype(i)]);
        EXPECT_EQ(ShownTitle(answers.Seen()[i].caption), captions[qsizetype(i)]);
    }
}

}  // namespace
}  // namespace tovrin::test
