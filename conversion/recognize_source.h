#pragma once

namespace tovrin {

struct ConversionJob;

// Decides whether job.SourcePath is a record file the program can take, and leaves
// SourceVersion, IsSummary and KeptLine5 for the conversion. True when accepted.
// The file is closed before it returns; a file that cannot be opened or read throws IoError.
bool RecognizeSource(ConversionJob& job);

}  // namespace tovrin
