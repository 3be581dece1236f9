// Any bytes as the chosen record file.
#include "conversion/recognize_source.h"
#include "fuzz/fuzz_folder.h"

#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tovrin::RecognitionResult result = tovrin::RecognizeSource(tovrin::fuzz::WriteFile("pfr00.01", data, size));
    // Anything other than a recognised source ends the run quietly.
    const auto* found = std::get_if<tovrin::SourceRecognition>(&result);
    if (found == nullptr)
        return 0;
    if (found->Version.size() > 5)
        __builtin_trap();
    // A non-summary result with a version other than 04.00 traps when the input is under six
    // bytes.
    if (!found->IsSummary && found->Version != "04.00" && size < 6)
        __builtin_trap();
    return 0;
}
