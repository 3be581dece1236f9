#include "app/application_identity.h"
#include "app/cformat_form.h"
#include "app/russian_language.h"
#include "conversion/conversion_job.h"
#include "settings/program_folder.h"
#include "widgets/message_boxes.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // The one argument answered, before any display is needed; the wizard reads no others.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tovrin %s\n", TOVRIN_VERSION);
        return 0;
    }
    QApplication application(argc, argv);
    // Qt's own dialogs (the file and folder choosers) speak the program's language.
    tovrin::SpeakRussian();
    tovrin::SetApplicationIdentity();

    tovrin::ConversionJob job;
    job.ProgramDir = tovrin::ProgramFolder();
    tovrin::TCFormatForm wizard(job, {});
    wizard.Start();
    wizard.exec();
    return 0;
}
