/*
 * Drives recognition and conversion for tests through a ConversionRun. Recognise calls
 * RecognizeSource and copies either what it found or the refusal into the run. Convert builds a
 * ConversionRequest from the run's fields, calls ConvertFile, and copies the outcome or the
 * failure back. RecogniseForTest and ConvertForTest add a source file written into a temporary
 * folder. Recognition must come first, because the request takes the version, summary flag and
 * kept line from the run.
 */
#include "tests/support/convert_for_test.h"

#include "conversion/conversion_request.h"
#include "conversion/convert_file.h"
#include "conversion/recognize_source.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

namespace tovrin::test {

bool Recognise(ConversionRun& run)
{
    // Cleared so that an earlier refusal does not linger after an acceptance.
    run.FailureReason.clear();
    const RecognitionResult result = RecognizeSource(run.SourcePath, *run.Calls);
    if (const auto* refusal = std::get_if<SourceRefusal>(&result)) {
        run.FailureReason = refusal->Reason;
        // A refusal may still report the version it saw; otherwise SourceVersion keeps its
        // previous value.
        if (refusal->Version)
            run.SourceVersion = *refusal->Version;
        return false;
    }
    const auto& found = std::get<SourceRecognition>(result);
    run.SourceVersion = found.Version;
    run.IsSummary = found.IsSummary;
    run.KeptLine5 = found.KeptLine5;
    return true;
}

bool Convert(ConversionRun& run, UserInterface& user)
{
    // The three recognition fields travel as one group, and Calls is dereferenced, so it must not
    // be null.
    const ConversionRequest request{run.SourcePath,     {run.SourceVersion, run.IsSummary, run.KeptLine5},
                                    run.TargetDir,      run.TargetName,
                                    run.ProgramDir,     run.Requisites,
                                    run.FailOnWarnings, run.OverwriteTarget,
                                    *run.Calls};
    const ConversionResult result = ConvertFile(request, user);
    const WarningTally* warnings = nullptr;
    // Every result field is reset, so nothing from an earlier Convert on the same run survives.
    run.FailureReason.clear();
    run.TargetExisted = false;
    run.Summary = {};
    run.Verdict = {};
    run.RefusedByCheck = false;
    if (const auto* failed = std::get_if<FailedConversion>(&result)) {
        run.FailureReason = failed->Reason;
        run.TargetExisted = failed->TargetExisted;
        // Both branches overwrite Requisites with what the conversion returned, so a later Convert
        // on this run passes them back in.
        run.Requisites = failed->Requisites;
        warnings = &failed->Warnings;
        // True only when the failure carries the check's verdict.
        run.RefusedByCheck = failed->RefusingVerdict.has_value();
        if (failed->RefusingVerdict)
            run.Verdict = *failed->RefusingVerdict;
    } else {
        const auto& outcome = std::get<ConversionOutcome>(result);
        run.Summary = outcome.Summary;
        run.Verdict = outcome.Verdict;
        run.Requisites = outcome.Requisites;
        warnings = &outcome.Warnings;
    }
    // warnings is set in both branches, so it is never null here.
    run.Warnings = warnings->Kept;
    run.WarningCounts = warnings->Counts;
    run.WarningCount = warnings->Count;
    return std::holds_alternative<ConversionOutcome>(result);
}

bool RecogniseForTest(ConversionRun& run, const TempFolder& data, const std::string& bytes, const std::string& name)
{
    run.SourceName = name;
    run.SourcePath = data.Write(name, bytes);
    const bool accepted = Recognise(run);
    // The target is aimed even when recognition refuses, so the run stays usable for a test that
    // goes on.
    run.TargetDir = data.Path() + "out/";
    run.TargetName = name;
    std::filesystem::create_directories(run.TargetDir);
    return accepted;
}

bool ConvertForTest(ConversionRun& run, const TempFolder& data, UserInterface& user, const std::string& bytes,
                    const std::string& name)
{
    // EXPECT, not ASSERT: a refusal is reported, but the conversion is still attempted.
    EXPECT_TRUE(RecogniseForTest(run, data, bytes, name)) << "fixture not accepted: " << run.FailureReason;
    return Convert(run, user);
}

}  // namespace tovrin::test
