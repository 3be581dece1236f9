#pragma once

#include <string>

namespace tovrin {

struct ConversionJob;

// Decides whether job.SourcePath is a record file the program can take, and leaves
// SourceVersion, IsSummary and KeptLine5 for the conversion. True when accepted. A refused
// file gets the reason in FailureReason, in words for the user (fewer than four lines, the
// kind in line 4, no work-record line, lines ending in LF alone, a UTF-8 mark, text in
// another code page, line 5 too long to keep); an accepted one leaves it empty. Only what it
// tests of each line is held in memory.
// The file is closed before it returns; a file that cannot be opened or read throws IoError.
bool RecognizeSource(ConversionJob& job);

// Why lines from line `fromLine` on are read as one: they end in LF alone (UTF-8).
std::string LfLineEndsReason(long long fromLine);

}  // namespace tovrin
