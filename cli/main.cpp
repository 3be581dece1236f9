#include "batch_conversion.h"
#include "command_line.h"
#include "program_folder.h"

#include <iostream>
#include <memory>
#include <stdexcept>

#ifdef TOVRIN_WITH_INVENTORY_PDF
#include "write_inventory_pdf.h"

#include <QGuiApplication>
#endif

int main(int argc, char** argv)
{
    using namespace tovrin::cli;
    Options options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "tovrin-convert: " << error.what() << "\n\n" << kUsage;
        return kUsageError;
    }
    if (options.help) {
        std::cout << kUsage;
        return kAllDone;
    }
    const std::string programDir = options.programDir.empty() ? tovrin::ProgramFolder() : options.programDir;

    InventoryWriter writeInventory;
#ifdef TOVRIN_WITH_INVENTORY_PDF
    // Painting needs a GUI application object, but never a display: only for --inventory-pdf.
    std::unique_ptr<QGuiApplication> painting;
    if (options.inventoryPdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        painting = std::make_unique<QGuiApplication>(argc, argv);
        writeInventory = [](const tovrin::ConversionJob& job, const std::string& pdfPath) {
            tovrin::WriteInventoryPdf(job, pdfPath);
        };
    }
#else
    if (options.inventoryPdf) {
        std::cerr << "tovrin-convert: эта сборка не умеет записывать опись АДВ-6-1 (собрана без Qt GUI).\n";
        return kUsageError;
    }
#endif
    return ConvertBatch(options, programDir, std::cout, writeInventory);
}
