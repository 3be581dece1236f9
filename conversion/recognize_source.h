#pragma once

#include <string>

namespace tovrin {

struct ConversionJob;

// Decides whether job.SourcePath is a record file the program can take, and leaves
// SourceVersion, IsSummary and KeptLine5 for the conversion. True when accepted. A refused
// file gets the reason in FailureReason, in words for the user (fewer than four lines, the
// kind in line 4, no work-record line, lines ending in LF alone or in CR CR LF, a UTF-8 or
// UTF-16 mark, an LF before line 1, text in another code page, a byte 26 before the work
// records, line 5 too long to keep); an accepted one leaves it empty. Only what it tests of
// each line is held in memory.
// The file is closed before it returns; a file that cannot be opened or read throws IoError.
bool RecognizeSource(ConversionJob& job);

// Why lines from line `fromLine` on are read as one: they end in LF alone (UTF-8).
std::string LfLineEndsReason(long long fromLine);

// What the first bytes of the file at `path` show against a record file, to follow "Файл "
// (and its name): a UTF-16 or UTF-8 mark, an LF before the header, every line ending in CR
// CR LF. Empty when they show none of these or cannot be read.
std::string SourceStartReason(const std::string& path);

}  // namespace tovrin
