// Any bytes as a record file for the check: it reads the file once, never changes it, and
// every finding names a line and a column from 1 and says something. Read in two parts at
// once (as a large file is), it finds the same as in one.
#include "fuzz/fuzz_folder.h"
#include "record_check/check_record_file.h"

#include <filesystem>

namespace {

bool Same(const tovrin::record_check::CheckReport& a, const tovrin::record_check::CheckReport& b)
{
    if (a.Errors() != b.Errors() || a.Warnings() != b.Warnings() || a.Shown().size() != b.Shown().size())
        return false;
    for (std::size_t i = 0; i < a.Shown().size(); ++i) {
        const auto& x = a.Shown()[i];
        const auto& y = b.Shown()[i];
        if (x.Line != y.Line || x.Column != y.Column || x.Level != y.Level || x.Kind != y.Kind || x.Text != y.Text)
            return false;
    }
    return true;
}

}  // namespace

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
    const auto inParts =
        tovrin::record_check::CheckRecordFile(path, tovrin::RealSystemCalls(), {0, size / 2 > 0 ? size / 2 : 1});
    if (!Same(report, inParts))
        __builtin_trap();
    return 0;
}
