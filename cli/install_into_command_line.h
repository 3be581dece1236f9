#pragma once

#include <string>
#include <vector>

namespace tovrin::cli {

// What tovrin-install-into was asked to do.
struct InstallOptions {
    bool help = false;
    bool version = false;
    bool remove = false;
    std::string folder;
};

// Parses the arguments (without the program name). Throws std::invalid_argument with a
// message for the user on a usage error: an unknown option, no folder or more than one.
InstallOptions ParseInstallCommandLine(const std::vector<std::string>& arguments);

extern const char* const kInstallUsage;

}  // namespace tovrin::cli
