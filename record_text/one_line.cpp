/*
 * Renders a byte text on one line: OneLine appends, byte by byte, either the name ControlByteName
 * gives under the chosen ControlByteNames or, when that name is empty, the byte itself.
 */
#include "record_text/one_line.h"

namespace tovrin {

namespace {

// The name of `byte` as `names` spells it, or nothing when the byte stays as it is.
std::string ControlByteName(unsigned char byte, ControlByteNames names)
{
    if (byte == '\n')
        return "[LF]";
    if (byte == '\r')
        return names == ControlByteNames::Codes ? "[13]" : "[CR]";
    switch (names) {
    case ControlByteNames::LineEnds:
        return {};
    case ControlByteNames::RecordEnds:
        return byte == '\x1a' ? "[26]" : byte == '\0' ? "[NUL]" : "";
    case ControlByteNames::Codes:
        // TAB is left out and DEL (0x7f) is above 0x20, so both stay; NUL becomes [0] here, not
        // [NUL].
        return byte < 0x20 && byte != '\t' ? "[" + std::to_string(byte) + "]" : "";
    case ControlByteNames::Terminal:
    case ControlByteNames::TerminalAndTab:
        break;
    }
    if (byte == '\t')
        return names == ControlByteNames::TerminalAndTab ? "[TAB]" : "";
    return byte < 0x20 || byte == 0x7f ? "[" + std::to_string(byte) + "]" : "";
}

}  // namespace

std::string OneLine(std::string_view text, ControlByteNames names)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up positive, so code page 866 letters are never named.
        const std::string name = ControlByteName(static_cast<unsigned char>(c), names);
        if (name.empty())
            shown.push_back(c);
        else
            shown += name;
    }
    return shown;
}

}  // namespace tovrin
