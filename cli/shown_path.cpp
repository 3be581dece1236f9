#include "cli/shown_path.h"

#include "record_text/one_line.h"
#include "record_text/utf8.h"

#include <cstdio>

namespace tovrin::cli {

std::string ShownPath(const std::string& path)
{
    const bool utf8 = IsUtf8(path);
    std::string shown;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && !utf8) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown += hex;
        } else {
            shown += c;
        }
    }
    // The escapes are plain ASCII and the control bytes below 0x80, so the order does not matter.
    return OneLine(shown, ControlByteNames::TerminalAndTab);
}

}  // namespace tovrin::cli
