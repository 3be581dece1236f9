#include "cli/batch_conversion.h"
#include "cli/command_line.h"
#include "cli/inventory_pdf_process.h"
#include "settings/program_folder.h"

#include <iostream>
#include <stdexcept>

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
    if (options.version) {
        std::cout << "tovrin-convert " TOVRIN_VERSION "\n";
        return kAllDone;
    }
    const std::string toolFolder = tovrin::ProgramFolder();
    const std::string programDir = options.programDir.empty() ? toolFolder : options.programDir;
    const InventoryWriter writeInventory = [&toolFolder](const std::string& programFolder,
                                                         const std::string& convertedFile, const std::string& pdf,
                                                         bool overwrite) {
        return WriteInventoryPdfInProcess(toolFolder, programFolder, convertedFile, pdf, overwrite);
    };
    return ConvertBatch(options, programDir, std::cout, writeInventory);
}
