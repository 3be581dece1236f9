#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tovrin::cli {

// The exit status of every command for a command line that cannot be run.
inline constexpr int kCommandLineError = 2;

// One option of a command, named without its dashes ("program-dir").
struct OptionSpec {
    std::string name;
    bool takesValue = false;
};

// A command line as the shared parser read it: -h/--help, --version, the options given (each
// with its values in order), and the other arguments. Values and arguments are the bytes
// given, whatever their encoding.
struct ParsedArguments {
    bool help = false;
    bool version = false;
    std::map<std::string, std::vector<std::string>> given;
    std::vector<std::string> positional;

    bool IsSet(const std::string& name) const { return given.contains(name); }
    // The last value given to `name`, or nothing when it was not given.
    std::optional<std::string> Value(const std::string& name) const;
};

// The rules of every command of the package: -h and --help, --version, "--name value" and
// "--name=value", "--" ending the options, and "-" an argument. Throws UsageError naming an
// unknown option, a missing value, or a value given to an option that takes none.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments, const std::vector<OptionSpec>& options);

// A usage error as every command says it: "PROGRAM: PROBLEM", then the usage lines of
// `usageText` (up to its first blank line) and where the whole help is. Returns
// kCommandLineError.
int ReportUsageError(const std::string& program, const std::string& problem, const std::string& usageText,
                     std::ostream& err);

}  // namespace tovrin::cli
