// tovrin-inventory-pdf PROGRAM_DIR CONVERTED_FILE PDF_PATH [--overwrite]
// Writes the АДВ-6-1 inventory of CONVERTED_FILE as a PDF; an existing PDF_PATH is replaced
// only with --overwrite. tovrin-convert starts it for --inventory-pdf, so that the converter
// itself never loads the painting libraries and stays small.
// A text that could not be printed whole gives a line "Предупреждение: ..." on standard output;
// the PDF is still written and the exit code is 0. Without --overwrite, a file at PDF_PATH
// (also one that appeared while the PDF was written) ends it with kPdfExists, untouched.
#include "adv61/write_inventory_pdf.h"
#include "cli/inventory_pdf_process.h"
#include "files/output_file.h"

#include <QGuiApplication>

#include <cstring>
#include <iostream>

namespace {
// Qt's own notes (a missing XDG_RUNTIME_DIR, fonts) mean nothing to the user of the
// converter; only a fatal one is said.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::cerr << message.toStdString() << std::endl;
}
}  // namespace

int main(int argc, char** argv)
{
    const bool overwrite = argc == 5 && std::strcmp(argv[4], "--overwrite") == 0;
    if (argc != 4 && !overwrite) {
        std::cerr << "Использование: tovrin-inventory-pdf ПАПКА_ПРОГРАММЫ ПЕРЕВЕДЁННЫЙ_ФАЙЛ ФАЙЛ_PDF [--overwrite]\n"
                     "(её запускает tovrin-convert --inventory-pdf)\n";
        return 2;
    }
    qInstallMessageHandler(QuietMessages);
    // Painting needs a GUI application object, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    try {
        for (const std::string& warning : tovrin::WriteInventoryPdf(argv[1], argv[2], argv[3], overwrite))
            std::cout << "Предупреждение: " << warning << "\n";
    } catch (const std::exception& error) {
        // On standard output: the caller takes it as the message.
        std::cout << error.what() << std::endl;
        // The safe writer kept what stood there; whatever else failed, that is the outcome.
        return !overwrite && tovrin::EntryExists(argv[3]) ? tovrin::cli::kPdfExists : 1;
    }
    return 0;
}
