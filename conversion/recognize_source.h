#pragma once

namespace tovrin {

struct ConversionJob;

// Decides whether job.SourcePath is a record file the program can take, and leaves
// SourceVersion, IsSummary and KeptLine5 for the conversion. True when accepted. A refused
// file whose refusal can be explained further (its lines end in LF alone, its line 5 is too
// long to keep) gets the explanation in FailureReason, else FailureReason is empty. Only
// what it tests of each line is held in memory.
// The file is closed before it returns; a file that cannot be opened or read throws IoError.
bool RecognizeSource(ConversionJob& job);

}  // namespace tovrin
