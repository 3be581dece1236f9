// tovrin-inventory-pdf PROGRAM_DIR CONVERTED_FILE PDF_PATH
// Writes the АДВ-6-1 inventory of CONVERTED_FILE as a PDF. tovrin-convert starts it for
// --inventory-pdf, so that the converter itself never loads the painting libraries and stays small.
// A text that could not be printed whole gives a line "Предупреждение: ..." on standard output;
// the PDF is still written and the exit code is 0.
#include "adv61/write_inventory_pdf.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: tovrin-inventory-pdf PROGRAM_DIR CONVERTED_FILE PDF_PATH\n";
        return 2;
    }
    // Painting needs a GUI application object, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        for (const std::string& warning : tovrin::WriteInventoryPdf(argv[1], argv[2], argv[3]))
            std::cout << "Предупреждение: " << warning << "\n";
    } catch (const std::exception& error) {
        // On standard output: the caller takes it as the message; Qt writes its warnings to
        // standard error.
        std::cout << error.what() << std::endl;
        return 1;
    }
    return 0;
}
