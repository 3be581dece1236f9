// Any bytes as a record file: what recognition accepts is converted. A success leaves the
// target, a failure leaves nothing in the target folder.
#include "conversion/conversion_job.h"
#include "conversion/convert_file.h"
#include "conversion/recognize_source.h"
#include "conversion/user_interface.h"
#include "fuzz/fuzz_folder.h"

#include <filesystem>

namespace {

class SilentUser : public tovrin::UserInterface {
public:
    void ShowMessage(const std::string&) override { }
    bool AskRequisites(tovrin::ConversionJob& job, const std::string&) override
    {
        job.ManualInn = "7701234567";
        job.ManualKpp = "770101001";
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace fs = std::filesystem;
    tovrin::ConversionJob job;
    job.ProgramDir = tovrin::fuzz::ProcessFolder();
    job.SourceName = "pfr00.01";
    job.SourcePath = tovrin::fuzz::WriteFile(job.SourceName, data, size);
    if (!tovrin::RecognizeSource(job))
        return 0;
    const std::string out = job.ProgramDir + "out/";
    fs::remove_all(out);
    fs::create_directories(out);
    job.TargetDir = out;
    job.TargetName = job.SourceName;
    SilentUser user;
    const bool converted = tovrin::ConvertFile(job, user);
    const bool written = fs::exists(job.TargetPath());
    const bool folderEmpty = fs::is_empty(out);
    if (converted != written || (!converted && !folderEmpty) || (!converted && job.FailureReason.empty()))
        __builtin_trap();
    return 0;
}
