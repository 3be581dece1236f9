#pragma once

namespace tovrin {

struct ConversionJob;
class UserInterface;

// Which rules the conversion applies, from what recognition found: the summary rules for a
// summary file, else by the first two characters of the version read as a whole number.
enum class ConversionRules { Summary, Year2000, Year2001, Copy0400, Unsupported };
ConversionRules ChooseConversionRules(const ConversionJob& job);

// The 2000 and 2001 rules rewrite individual records and total their amounts.
constexpr bool RewritesRecords(ConversionRules rules)
{
    return rules == ConversionRules::Year2000 || rules == ConversionRules::Year2001;
}

// Writes job.SourcePath into job.TargetDir + job.TargetName in format 04.00. True when the
// target was written (or needed no writing). On false, job.FailureReason says which file,
// line and field failed and why; the source and any old target are left exactly as they
// were, and no temporary file is left in the target folder.
// Either way job.Warnings tells what the format made the rewrite drop or guess (found while
// reading, changing no output byte); with job.FailOnWarnings any of them fails the file
// before the target is touched. On success job.Summary gives the records and totals written.
// The program folder's temporary file is used by one conversion at a time; when another
// holds it, ui.WaitForProgramFolder decides between waiting and failing.
bool ConvertFile(ConversionJob& job, UserInterface& ui);

}  // namespace tovrin
