// Any bytes as a prepared-report file (.frp), which the preview opens at the user's choice:
// the loader either gives pages whose segments lie inside their texts or throws ReportError;
// it never crashes. What it accepts, the preview can save and open again unchanged.
#include "fuzz/fuzz_folder.h"
#include "report/prepared_report_file.h"
#include "report/report_error.h"

#include <QString>

namespace {

void CheckSegments(const tovrin::report::PreparedReport& report)
{
    for (const auto& page : report.pages) {
        for (const auto& item : page.items) {
            if (const auto* text = std::get_if<tovrin::report::DrawnText>(&item)) {
                for (const auto& segment : text->segments) {
                    if (segment.start < 0 || segment.length < 0 || segment.start + segment.length > text->text.size())
                        __builtin_trap();
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tovrin::report;
    const QString path = QString::fromStdString(tovrin::fuzz::WriteFile("input.frp", data, size));
    PreparedReport loaded;
    try {
        loaded = LoadPreparedReport(path);
    } catch (const ReportError&) {
        return 0;
    }
    CheckSegments(loaded);
    // Saving normalises what the file spelled its own way (numbers, escapes); after that a
    // save and an open change nothing, and a saved file is never refused.
    const QString copy = QString::fromStdString(tovrin::fuzz::ProcessFolder() + "copy.frp");
    SavePreparedReport(loaded, copy);
    const PreparedReport once = LoadPreparedReport(copy);
    SavePreparedReport(once, copy);
    if (!(LoadPreparedReport(copy) == once))
        __builtin_trap();
    return 0;
}
