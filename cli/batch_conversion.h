#pragma once

#include "cli/command_line.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tovrin::cli {

// Exit statuses of a batch run.
// kCheckFoundErrors: every file was written, but the check finds errors in at least one new
// file (the fund would not take it).
enum ExitStatus { kAllDone = 0, kSomeFailed = 1, kUsageError = 2, kSomeRefusedOrSkipped = 3, kCheckFoundErrors = 4 };

// Writes the inventory of a converted file as a PDF (an existing one replaced only when
// `overwrite`) and gives back its warning lines; throws with a message on failure.
using InventoryWriter = std::function<std::vector<std::string>(
    const std::string& programDir, const std::string& convertedFile, const std::string& pdfPath, bool overwrite)>;

// Where a batch run reports: `out` gets one line per file written (and per inventory),
// `err` the failures, refusals, skipped files, warnings and the wait for the program folder.
struct Streams {
    std::ostream& out;
    std::ostream& err;
};

// Recognises, checks and converts every source in turn, reporting each file, and returns the
// exit status. A TARGET_DIR that is not a folder is a usage error, found before any file.
int ConvertBatch(const Options& options, const std::string& programDir, const Streams& streams,
                 const InventoryWriter& writeInventory = {});

}  // namespace tovrin::cli
