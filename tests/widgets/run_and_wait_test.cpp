#include "tests/support/modal_answerer.h"
#include "tests/support/temp_folder.h"
#include "widgets/run_and_wait.h"
#include "widgets/widgets_messages.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tovrin {
namespace {

using test::ModalAnswerer;
using test::Press;
using test::TempFolder;

// A checker that is neither a Linux program nor a script (a DOS batch file marked executable)
// is named so in the user's words; the system's own reason would be English.
TEST(RunAndWait, AFileThatIsNoLinuxProgramIsToldInRussian)
{
    test::EnsureApplication();
    TempFolder folder;
    const std::string checker = folder.Write("checkpsn.bat", "@echo off\r\nexit\r\n");
    std::filesystem::permissions(checker, std::filesystem::perms::owner_all);
    ModalAnswerer answers;
    answers.Then(Press(QStringLiteral("OK")));
    EXPECT_FALSE(RunAndWait(nullptr, QString::fromStdString(checker), {}, QString::fromStdString(folder.Path())));
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].text, widgets_messages::CheckerNotStarted());
    EXPECT_EQ(answers.Seen()[0].informative,
              widgets_messages::NotStarted(QString::fromStdString(checker), widgets_messages::NotALinuxProgram()));
}

}  // namespace
}  // namespace tovrin
