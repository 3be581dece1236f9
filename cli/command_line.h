#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tovrin::cli {

struct Options {
    std::string programDir;          // empty: the executable's folder
    std::optional<std::string> inn;  // UTF-8, as typed
    std::optional<std::string> kpp;
    bool overwrite = false;
    bool inventoryPdf = false;
    bool strict = false;  // a file with warnings fails
    bool help = false;
    bool version = false;
    std::vector<std::string> sources;
    std::string targetDir;
};

// Parses the arguments (without the program name). Throws std::invalid_argument with a
// message for the user on a usage error.
Options ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace tovrin::cli
