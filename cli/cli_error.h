#pragma once

#include <stdexcept>

namespace tovrin::cli {

// The error of the command-line programs: a failure of their own (a helper program that
// would not start or failed), its text from cli_messages.
class CliError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command line that cannot be run: told apart because it ends the program with the
// usage text and exit status 2 before anything is done.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace tovrin::cli
