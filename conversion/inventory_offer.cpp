/*
 * Decides whether a converted file gets the inventory: never for a source already in the target
 * version or a summary, otherwise only when the company table path names a regular file.
 */
#include "conversion/inventory_offer.h"

#include "conversion/source_recognition.h"
#include "record_text/record_format.h"
#include "settings/program_folder_files.h"

#include <sys/stat.h>

namespace tovrin {

bool InventoryOffered(const SourceRecognition& source, const std::string& programDir, const SystemCalls& sys)
{
    if (source.Version == record_format::kTargetVersion || source.IsSummary)
        return false;
    struct stat st { };
    return sys.Stat(CompanyTablePath(programDir, sys).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace tovrin
