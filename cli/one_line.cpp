/*
 * Copies the text byte by byte, naming LF and CR and writing other control bytes and DEL as
 * decimal codes, e.g. ESC as [27]; tabs and bytes from 0x80 pass unchanged.
 */
#include "cli/one_line.h"

namespace tovrin::cli {

std::string OneLine(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        if (c == '\n')
            shown += "[LF]";
        else if (c == '\r')
            shown += "[CR]";
        else if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7f')
            shown.append("[").append(std::to_string(static_cast<unsigned char>(c))).append("]");
        else
            shown.push_back(c);
    }
    return shown;
}

}  // namespace tovrin::cli
