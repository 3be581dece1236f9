#pragma once

#include <cstdio>
#include <optional>

namespace tovrin {

// The wizard's command line, answered before any window: --help (-h) and --version print on
// `out` (exit code 0, or 1 with a word on `err` when `out` cannot take it); any other
// argument is a usage error on `err` (exit code 2). Empty when the wizard is to start.
std::optional<int> AnswerCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err);

}  // namespace tovrin
