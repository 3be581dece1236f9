#include "record_text/record_format.h"

namespace tovrin::record_format {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string NewHeader()
{
    return Quoted(kHeaderKind) + "," + Quoted(kTargetVersion) + "," + Quoted(kWriterName) + ","
        + Quoted(kWriterVersion);
}

std::string_view KindAt2(std::string_view line) { return line.size() >= 5 ? line.substr(1, 4) : std::string_view(); }

bool IsRecordOfKind(std::string_view line, std::string_view kind)
{
    const std::string_view at = KindAt2(line);
    return !at.empty() && at == kind && line.front() != ',';
}

}  // namespace tovrin::record_format
