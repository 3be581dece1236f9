#include "app/app_messages.h"
#include "app/application_identity.h"
#include "app/cformat_form.h"
#include "app/file_dialogs.h"
#include "app/graphical_session.h"
#include "app/russian_language.h"
#include "app/wizard_command_line.h"
#include "pack_window/open_pack_window.h"
#include "pack_window/pack_window_messages.h"
#include "settings/program_folder.h"
#include "widgets/message_boxes.h"

#include <QApplication>

#include <QDir>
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

// «Просмотр и проверка файла ИС»: the pack window alone, on `file` or on the record file the
// user chooses. It needs no Велта folder: any record file is read where it lies.
int RunPackWindow(QApplication& application, std::string file)
{
    if (file.empty())
        file =
            tovrin::AskExistingFile(nullptr, tovrin::pack_window_messages::ChooseFileTitle(),
                                    QDir::homePath().toStdString(), tovrin::pack_window_messages::RecordFileFilter());
    if (file.empty())
        return 0;
    if (tovrin::OpenPackWindow(nullptr, file) == nullptr)
        return 1;
    return application.exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    // Help, version and usage errors are answered before any display is needed.
    tovrin::WindowRequest request;
    if (const auto answered = tovrin::AnswerCommandLine(argc, argv, stdout, stderr, &request))
        return *answered;
    if (!tovrin::GraphicalSessionAvailable())
        return 1;
    std::optional<QApplication> application;
    tovrin::WithoutDisplayExplained([&] { application.emplace(argc, argv); });
    // Qt's own dialogs (the file and folder choosers) speak the program's language.
    tovrin::SpeakRussian();
    tovrin::SetApplicationIdentity();
    if (request.PackWindow)
        return RunPackWindow(*application, request.File);

    const std::string programDir = tovrin::ProgramFolder();
    if (!ProgramFolderServes(programDir))
        return 1;
    tovrin::TCFormatForm wizard(programDir, {});
    wizard.Start();
    wizard.exec();
    return 0;
}
