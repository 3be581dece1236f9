#include "conversion/inventory_offer.h"

#include "conversion/conversion_job.h"
#include "record_text/record_format.h"
#include "settings/program_folder_files.h"

#include <sys/stat.h>

namespace tovrin {

bool InventoryOffered(const ConversionJob& job)
{
    if (job.SourceVersion == record_format::kTargetVersion || job.IsSummary)
        return false;
    struct stat st { };
    return ::stat(CompanyTablePath(job.ProgramDir).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace tovrin
