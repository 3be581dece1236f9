#pragma once

#include <string>
#include <string_view>

namespace tovrin::cli {

// A name or a message made to stay on one line of the terminal: a line feed or another
// control byte in a file name or an option would otherwise start a line of its own
// ("Переведён: ..." forged by a name) or move the cursor. LF is shown as [LF], CR as [CR],
// any other control byte (ESC, DEL) by its code: [27]. A tab stays.
std::string OneLine(std::string_view text);

}  // namespace tovrin::cli
