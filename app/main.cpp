#include "app/cformat_form.h"
#include "conversion/conversion_job.h"
#include "widgets/message_boxes.h"
#include "settings/program_folder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt's own dialogs (the file and folder choosers) speak the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    // The application name is the task-bar title; a display name would be appended to every caption.
    QApplication::setApplicationName(tovrin::ui::ApplicationTitle());

    tovrin::ConversionJob job;
    job.ProgramDir = tovrin::ProgramFolder();
    tovrin::TCFormatForm wizard(job, {});
    wizard.Start();
    wizard.exec();
    return 0;
}
