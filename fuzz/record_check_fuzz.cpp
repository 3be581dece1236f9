// Any bytes as a record file for the check: it reads the file once, never changes it, and
// every finding names a line and a column from 1 and says something.
#include "fuzz/fuzz_folder.h"
#include "record_check/check_record_file.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = tovrin::fuzz::WriteFile("pack00.01", data, size);
    const auto report = tovrin::record_check::CheckRecordFile(path);
    if (!report.Unreadable.empty() || std::filesystem::file_size(path) != size)
        __builtin_trap();
    for (const auto& finding : report.Shown())
        if (finding.Line < 1 || finding.Column < 1 || finding.Text.empty())
            __builtin_trap();
    if (report.Unshown() < 0 || report.Shown().size() > tovrin::record_check::kFindingKinds * 100U)
        __builtin_trap();
    return 0;
}
