#pragma once

#include <string>

namespace tovrin {

struct ConversionJob;
class UserInterface;

// The insurer's INN and KPP as "INN,KPP," from the first record of the company table
// ("0" for an empty value); when the table cannot be read, whatever the reason, the user
// is asked through `ui` and the typed values (job.ManualInn, job.ManualKpp) are returned
// instead. Never fails; job.Fields is left unchanged.
std::string GetInsurerRequisites(ConversionJob& job, UserInterface& ui);

}  // namespace tovrin
