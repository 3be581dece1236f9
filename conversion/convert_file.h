#pragma once

namespace tovrin {

struct ConversionJob;
class UserInterface;

// Writes job.SourcePath into job.TargetDir + job.TargetName in format 04.00. True when the
// target was written (or needed no writing). On false, job.FailureReason says which file,
// line and field failed and why; the source and any old target are left exactly as they
// were, and no temporary file is left in the target folder.
bool ConvertFile(ConversionJob& job, UserInterface& ui);

}  // namespace tovrin
