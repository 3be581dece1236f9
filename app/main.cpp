#include "app/application_identity.h"
#include "app/cformat_form.h"
#include "app/russian_language.h"
#include "conversion/conversion_job.h"
#include "settings/program_folder.h"
#include "widgets/message_boxes.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kHelp[] = "Использование: tovrin [--help | --version]\n"
                     "\n"
                     "Мастер перевода индивидуальных сведений ПФР из форматов 2000 и 2001 гг.\n"
                     "в формат 04.00 и печати описи АДВ-6-1. Работает с файлами папки программы\n"
                     "Велта (VELTA.INI, TABL/FIRMA.DBF, TMP/): это папка, в которой лежит tovrin,\n"
                     "или папка, которую называет переменная окружения TOVRIN_PROGRAM_DIR (её\n"
                     "задают файлы запуска, которые пишет tovrin-install-into ПАПКА).\n"
                     "Перевод из командной строки: tovrin-convert --help.\n";

// Output that cannot be written (a full disk, /dev/full) is a failure.
int Printed(const char* text) { return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1; }

// Started from the package's own folder (from PATH), the wizard has no Велта folder to work in:
// it says what to do instead of failing later on a folder it cannot write.
bool ProgramFolderServes(const std::string& folder)
{
    const char* chosen = std::getenv(tovrin::kProgramFolderVariable);
    if (chosen != nullptr && *chosen != '\0')
        return true;
    const auto problem = tovrin::DefaultProgramFolderProblem(folder);
    if (!problem)
        return true;
    const QString text = QString::fromStdString("Программа запущена не из папки программы Велта: " + *problem
                                                + ".\nУстановите её в папку Велты командой tovrin-install-into "
                                                  "ПАПКА и запускайте пункт меню этой папки или ПАПКА/tovrin.");
    std::fprintf(stderr, "tovrin: %s\n", text.toUtf8().constData());
    tovrin::ui::ShowError(nullptr, text);
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The two arguments answered, before any display is needed; the wizard reads no others.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return Printed("tovrin " TOVRIN_VERSION "\n");
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
        return Printed(kHelp);
    QApplication application(argc, argv);
    // Qt's own dialogs (the file and folder choosers) speak the program's language.
    tovrin::SpeakRussian();
    tovrin::SetApplicationIdentity();

    tovrin::ConversionJob job;
    job.ProgramDir = tovrin::ProgramFolder();
    if (!ProgramFolderServes(job.ProgramDir))
        return 1;
    tovrin::TCFormatForm wizard(job, {});
    wizard.Start();
    wizard.exec();
    return 0;
}
