#pragma once

#include "files/line_reader.h"
#include "record_check/check_report.h"
#include "record_check/file_bytes.h"
#include "record_check/pack_check.h"

#include <limits>

namespace tovrin::record_check {

// Reading the lines of a file (or of a part of it) into the checks of their bytes and of the
// pack: where the line last read lay, to judge its line end when the next one is read.
struct LineScan {
    long long Number = 0;          // of the line last read; the part's lines before it at first
    unsigned long long Start = 0;  // offset of the line last read
    unsigned long long Length = 0;
    bool Readable = true;  // false once the text is found unreadable (UTF-16): nothing more is checked

    // A scan of a part that starts at `offset`, after `linesBefore` lines ended by CR LF.
    static LineScan After(long long linesBefore, unsigned long long offset)
    {
        return {linesBefore, offset - 2, 0, true};
    }
};

// Reads and checks lines until the reader's input ends or line `last` has been read.
void CheckLines(LineReader& reader, FileBytes& bytes, PackCheck& pack, CheckReport& report, LineScan& scan,
                long long last = std::numeric_limits<long long>::max());

// After the last line of the file: its line end, and any bytes after a byte 26 (the size
// asked of the open file, not of its name).
void CheckFileEnd(LineReader& reader, FileBytes& bytes, const LineScan& scan);

// CheckLines to the end of the input, then, when the text was readable, CheckFileEnd and the
// pack's own end: the whole of a check from where `scan` stands. False when unreadable.
bool CheckToEnd(LineReader& reader, FileBytes& bytes, PackCheck& pack, CheckReport& report, LineScan& scan);

}  // namespace tovrin::record_check
