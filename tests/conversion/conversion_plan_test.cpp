/*
 * Checks PlanConversion, which turns a recognition result, a target path and the overwrite flag
 * into one of Refuse, Go or Skip. Place lays out the target in a fresh TempFolder before each
 * case, so the plan sees what stands there only through the file system. A refusal wins even when
 * the target is taken and overwrite is set.
 */
#include "conversion/conversion_plan.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace tovrin {
namespace {

using test::TempFolder;

enum class AtTarget { Nothing, File, DanglingLink, Folder };

struct PlanCase {
    std::string name;
    bool accepted;
    AtTarget at;
    bool overwrite;
    PlanStep expected;
};

void Place(AtTarget at, const TempFolder& folder, const std::string& name)
{
    const std::string target = folder.Path() + name;
    switch (at) {
    case AtTarget::Nothing:
        break;
    case AtTarget::File:
        folder.Write(name, "x");
        break;
    case AtTarget::DanglingLink:
        // The link points at a name that never exists, so a check that follows links would find
        // nothing there; the target must still count as taken.
        std::filesystem::create_symlink(target + ".missing", target);
        break;
    case AtTarget::Folder:
        std::filesystem::create_directory(target);
        break;
    }
}

// One rule for the wizard and tovrin-convert: anything at the target, a dangling link or a
// folder too, is taken.
TEST(PlanConversion, RefusesWhatRecognitionRefusedAndSkipsATakenTarget)
{
    // Overwrite turns Skip into Go only for an accepted source with a file at the target; it never
    // overrides a refusal.
    const std::vector<PlanCase> cases = {
        {"refused", false, AtTarget::Nothing, false, PlanStep::Refuse},
        {"refused, target taken, overwrite", false, AtTarget::File, true, PlanStep::Refuse},
        {"free target", true, AtTarget::Nothing, false, PlanStep::Go},
        {"file", true, AtTarget::File, false, PlanStep::Skip},
        {"file, overwrite", true, AtTarget::File, true, PlanStep::Go},
        {"dangling link", true, AtTarget::DanglingLink, false, PlanStep::Skip},
        {"folder", true, AtTarget::Folder, false, PlanStep::Skip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Place(c.at, folder, "pfr00.01");
        // The accepted and refused results carry the same values in every case, so only the kind
        // of result and the target decide the step.
        const RecognitionResult recognition = c.accepted
            ? RecognitionResult(SourceRecognition{"02.00", false, "5"})
            : RecognitionResult(SourceRefusal{"нет строки стажа", "02.00"});
        EXPECT_EQ(PlanConversion(recognition, folder.Path() + "pfr00.01", c.overwrite), c.expected);
    }
}

}  // namespace
}  // namespace tovrin
