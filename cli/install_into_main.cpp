// tovrin-install-into [--remove] FOLDER: sets up (or undoes) the packaged programs in the
// folder of the accounting program Велта: launchers that start the packaged programs with
// that folder as their program folder, and a menu entry of its own.
#include "cli/cli_error.h"
#include "cli/command_line_parser.h"
#include "cli/install_into.h"
#include "cli/install_into_command_line.h"
#include "cli/shown_path.h"
#include "cli/standard_output.h"
#include "settings/program_folder.h"

#include <cstdlib>
#include <iostream>

namespace {

int Finished(int status)
{
    return tovrin::cli::StatusAfterOutput("tovrin-install-into", status, tovrin::cli::kInstallRefused);
}

std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace tovrin::cli;
    InstallOptions options;
    try {
        options = ParseInstallCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        return ReportUsageError("tovrin-install-into", ShownPath(error.what()), kInstallUsage, std::cerr);
    }
    if (options.help) {
        std::cout << kInstallUsage;
        return Finished(kInstallDone);
    }
    if (options.version) {
        std::cout << "tovrin-install-into " TOVRIN_VERSION "\n";
        return Finished(kInstallDone);
    }
    // The package's layout: /usr/bin/tovrin-install-into beside /usr/lib/tovrin/.
    const std::string own = tovrin::ExecutableFolder();
    const InstallPlaces places{own + "../lib/tovrin", own, Environment("HOME"), Environment("XDG_DATA_HOME")};
    const int status = options.remove ? RemoveFrom(options.folder, places, std::cout, std::cerr)
                                      : InstallInto(options.folder, places, std::cout, std::cerr);
    return Finished(status);
}
