#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace tovrin {

// The window the command line asks for, when one is to open.
struct WindowRequest {
    bool PackWindow = false;  // --pack-window: the pack window rather than the wizard
    std::string File;         // the record file it opens (bytes as given); empty: it asks for one
};

// The wizard's command line, answered before any window: --help (-h) and --version print on
// `out` (exit code 0, or 1 with a word on `err` when `out` cannot take it); any other
// argument is a usage error on `err` (exit code 2), but for --pack-window [FILE]. Empty when a
// window is to open: which one is then told in `request`.
std::optional<int> AnswerCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err,
                                     WindowRequest* request = nullptr);

}  // namespace tovrin
