// Any bytes as the chosen record file.
#include "conversion/conversion_job.h"
#include "conversion/recognize_source.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tovrin::ConversionJob job;
    job.SourceName = "pfr00.01";
    job.SourcePath = tovrin::fuzz::WriteFile(job.SourceName, data, size);
    const bool accepted = tovrin::RecognizeSource(job);
    if (job.SourceVersion.size() > 5)
        __builtin_trap();
    if (accepted && !job.IsSummary && job.SourceVersion != "04.00" && size < 6)
        __builtin_trap();
    return 0;
}
