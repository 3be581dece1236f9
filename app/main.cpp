#include "app/app_messages.h"
#include "app/application_identity.h"
#include "app/cformat_form.h"
#include "app/graphical_session.h"
#include "app/russian_language.h"
#include "app/wizard_command_line.h"
#include "settings/program_folder.h"
#include "widgets/message_boxes.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Started from the package's own folder (from PATH), the wizard has no Велта folder to work in:
// it says what to do instead of failing later on a folder it cannot write.
bool ProgramFolderServes(const std::string& folder)
{
    const char* chosen = std::getenv(tovrin::kProgramFolderVariable);
    if (chosen != nullptr && *chosen != '\0')
        return true;
    const auto refusal = tovrin::DefaultProgramFolderRefusal(folder);
    if (!refusal)
        return true;
    const QString text = QString::fromStdString(tovrin::app_messages::NotInVeltaFolder(refusal->Reason));
    std::fprintf(stderr, "tovrin: %s\n", text.toUtf8().constData());
    tovrin::ui::ShowError(nullptr, text);
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Help, version and usage errors are answered before any display is needed.
    if (const auto answered = tovrin::AnswerCommandLine(argc, argv, stdout, stderr))
        return *answered;
    if (!tovrin::GraphicalSessionAvailable())
        return 1;
    std::optional<QApplication> application;
    tovrin::WithoutDisplayExplained([&] { application.emplace(argc, argv); });
    // Qt's own dialogs (the file and folder choosers) speak the program's language.
    tovrin::SpeakRussian();
    tovrin::SetApplicationIdentity();

    const std::string programDir = tovrin::ProgramFolder();
    if (!ProgramFolderServes(programDir))
        return 1;
    tovrin::TCFormatForm wizard(programDir, {});
    wizard.Start();
    wizard.exec();
    return 0;
}
