/*
 * Decides a conversion's first step from recognition and the target. A refusal comes before
 * everything else, and a taken target stops the conversion only without overwrite.
 */
#include "conversion/conversion_plan.h"

#include "files/output_file.h"

namespace tovrin {

bool TargetTaken(const std::string& path) { return EntryExists(path); }

PlanStep PlanConversion(const RecognitionResult& recognition, const std::string& targetPath, bool overwrite)
{
    if (std::holds_alternative<SourceRefusal>(recognition))
        return PlanStep::Refuse;
    if (!overwrite && TargetTaken(targetPath))
        return PlanStep::Skip;
    return PlanStep::Go;
}

}  // namespace tovrin
