#include "record_text/record_format.h"

#include "record_text/code_pages.h"
#include "record_text/text_encoding.h"

#include <array>
#include <iterator>

namespace tovrin::record_format {

// Appended piece by piece: "\"" + std::string(text) inserts before a temporary, which GCC 12
// at -O3 takes for an overlapping copy and warns of (-Wrestrict, a false alarm).
std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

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

namespace {

// The accepted kinds, quoted, in code page 1251: converted once, for every file's pack line is
// compared with them.
const std::array<std::string, std::size(kAcceptedPackKinds)>& AcceptedKinds1251()
{
    static const auto kinds = [] {
        std::array<std::string, std::size(kAcceptedPackKinds)> converted;
        for (std::size_t i = 0; i < converted.size(); ++i)
            converted[i] = Utf8ToCp1251(Quoted(kAcceptedPackKinds[i]));
        return converted;
    }();
    return kinds;
}

}  // namespace

std::optional<std::string_view> AcceptedPackKind(std::string_view field)
{
    const std::string field1251 = DosToWin(field);
    const auto& kinds1251 = AcceptedKinds1251();
    for (std::size_t i = 0; i < kinds1251.size(); ++i) {
        if (field1251 == kinds1251[i])
            return kAcceptedPackKinds[i];
    }
    return std::nullopt;
}

}  // namespace tovrin::record_format
