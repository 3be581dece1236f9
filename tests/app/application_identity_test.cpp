// How the program names itself to the desktop.
#include "app/application_identity.h"
#include "tests/app/wizard_fixture.h"

#include <QGuiApplication>

namespace tovrin::test {
namespace {

TEST_F(WizardTest, TheTaskBarSaysPerevodIsAndTheWindowsCarryTheProgramsPicture)
{
    SetApplicationIdentity();
    Open();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Перевод ИС"));
    EXPECT_EQ(wizard->windowIconText(), QStringLiteral("Перевод ИС"));
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("TOVRIN версия 1.03"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("tovrin"));
    EXPECT_FALSE(wizard->windowIcon().isNull());
    EXPECT_FALSE(wizard->windowIcon().pixmap(48, 48).isNull());
}

}  // namespace
}  // namespace tovrin::test
