#pragma once

namespace tovrin {

struct SourceRecognition;

// Which rules the conversion applies, from what recognition found: by the first two characters
// of the version read as a whole number (4 the 04.00 copy, summary files included), else the
// summary rules for a summary file.
enum class ConversionRules { Summary, Year2000, Year2001, Copy0400, Unsupported };
ConversionRules ChooseConversionRules(const SourceRecognition& source);

// The 2000 and 2001 rules rewrite individual records and total their amounts.
constexpr bool RewritesRecords(ConversionRules rules)
{
    return rules == ConversionRules::Year2000 || rules == ConversionRules::Year2001;
}

}  // namespace tovrin
