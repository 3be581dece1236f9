// Any bytes as a record file: what recognition accepts is converted. A success leaves the
// target, a failure leaves nothing in the target folder.
#include "conversion/conversion_request.h"
#include "conversion/convert_file.h"
#include "conversion/recognize_source.h"
#include "conversion/user_interface.h"
#include "fuzz/fuzz_folder.h"

#include <filesystem>
#include <variant>

namespace {

class SilentUser : public tovrin::UserInterface {
public:
    void ShowMessage(const std::string&) override { }
    std::optional<tovrin::ManualRequisites> AskRequisites(const std::string&) override
    {
        return tovrin::ManualRequisites{"7701234567", "770101001"};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace fs = std::filesystem;
    const std::string programDir = tovrin::fuzz::ProcessFolder();
    const std::string name = "pfr00.01";
    const std::string source = tovrin::fuzz::WriteFile(name, data, size);
    const tovrin::RecognitionResult recognition = tovrin::RecognizeSource(source);
    const auto* found = std::get_if<tovrin::SourceRecognition>(&recognition);
    if (found == nullptr)
        return 0;
    const std::string out = programDir + "out/";
    fs::remove_all(out);
    fs::create_directories(out);
    const tovrin::ConversionRequest request{source, *found, out, name, programDir, std::nullopt, false, true};
    SilentUser user;
    const tovrin::ConversionResult result = tovrin::ConvertFile(request, user);
    const auto* failed = std::get_if<tovrin::FailedConversion>(&result);
    const bool converted = failed == nullptr;
    const bool written = fs::exists(request.TargetPath());
    const bool folderEmpty = fs::is_empty(out);
    if (converted != written || (!converted && !folderEmpty) || (!converted && failed->Reason.empty()))
        __builtin_trap();
    return 0;
}
