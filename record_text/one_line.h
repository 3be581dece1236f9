#pragma once

#include <string>
#include <string_view>

namespace tovrin {

// How a text made to stay on one line names its control bytes. Each place that shows a name
// or a text keeps the spelling its readers already see.
enum class ControlByteNames {
    // CR as [CR], LF as [LF]; every other byte stays (a script's first line in a message box).
    LineEnds,
    // CR [CR], LF [LF], and the bytes that end a record file, SUB [26] and NUL [NUL]; every other
    // byte stays (a requisite as the requisites check shows it).
    RecordEnds,
    // LF as [LF], every other byte below 0x20 but TAB by its code, CR too ([13]); DEL stays
    // (record text in a message).
    Codes,
    // LF [LF], CR [CR], every other byte below 0x20 but TAB and DEL by its code ([27], [127]); a
    // tab stays (a name or a message on the terminal: a line feed would otherwise start a line
    // of its own, and ESC would move the cursor).
    Terminal,
    // As Terminal, and TAB as [TAB] (a file name, where a tab cannot be told from blanks).
    TerminalAndTab,
};

// `text` with its control bytes named as `names` says, on one line.
std::string OneLine(std::string_view text, ControlByteNames names = ControlByteNames::Terminal);

}  // namespace tovrin
