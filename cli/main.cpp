/*
 * Runs tovrin-convert: parses the command line, answers help or version, settles the program
 * folder, then hands the batch to ConvertBatch with a writer that makes each inventory PDF through
 * the tool beside this executable. Every exit taken after output has begun passes through
 * Finished, so an unwritable standard output still turns into a failing status. A usage error
 * leaves before anything reaches standard output.
 */
#include "cli/batch_conversion.h"
#include "cli/cli_error.h"
#include "cli/cli_messages.h"
#include "cli/command_line.h"
#include "cli/command_line_parser.h"
#include "cli/inventory_pdf_process.h"
#include "cli/standard_output.h"
#include "record_text/one_line.h"
#include "settings/program_folder.h"

#include <cstdlib>
#include <iostream>

namespace {

// Keeps `status` only if standard output flushes; otherwise it reports the failure on standard
// error and returns kSomeFailed instead.
int Finished(int status) { return tovrin::cli::StatusAfterOutput("tovrin-convert", status, tovrin::cli::kSomeFailed); }

// The folder the programs lie in serves only when it is a Велта folder or a writable one of
// the user's; a packaged copy started from PATH is told where to work instead.
bool DefaultFolderServes(const std::string& folder)
{
    // An empty result means the folder is accepted; its Reason goes through OneLine so a control
    // byte in it cannot break the message line.
    const auto refusal = tovrin::DefaultProgramFolderRefusal(folder);
    if (!refusal)
        return true;
    std::cerr << "tovrin-convert: " << tovrin::cli::cli_messages::DefaultFolderRefused(tovrin::OneLine(refusal->Reason))
              << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace tovrin::cli;
    Options options;
    try {
        // argv[0] is left out, so the parser sees only the user's arguments.
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        return ReportUsageError("tovrin-convert", error.what(), kUsage, std::cerr);
    }
    if (options.help) {
        std::cout << kUsage;
        return Finished(kAllDone);
    }
    if (options.version) {
        std::cout << "tovrin-convert " TOVRIN_VERSION "\n";
        return Finished(kAllDone);
    }
    // The folder of this executable, where WriteInventoryPdfInProcess looks for
    // tovrin-inventory-pdf.
    const std::string toolFolder = tovrin::ExecutableFolder();
    std::string programDir = options.programDir;
    // A folder given by option is used as it stands. The default is checked only when the folder
    // variable is unset or empty, so a folder chosen through that variable is not refused here.
    if (programDir.empty()) {
        programDir = tovrin::ProgramFolder();
        const char* chosen = std::getenv(tovrin::kProgramFolderVariable);
        if ((chosen == nullptr || *chosen == '\0') && !DefaultFolderServes(programDir))
            return kUsageError;
    }
    // Captures toolFolder by reference; main's local outlives ConvertBatch, the only caller.
    const InventoryWriter writeInventory = [&toolFolder](const std::string& programFolder,
                                                         const std::string& convertedFile, const std::string& pdf,
                                                         bool overwrite) {
        return WriteInventoryPdfInProcess(toolFolder, programFolder, convertedFile, pdf, overwrite);
    };
    return Finished(ConvertBatch(options, programDir, {std::cout, std::cerr}, writeInventory));
}
