#pragma once

#include "files/line_reader.h"
#include "record_check/check_report.h"

#include <span>
#include <string>

namespace tovrin::record_check {

// The check of a file that is being written out of two pieces: its first lines, held in
// memory and written each ended by CR LF, and then the bytes that `rest` reads (a part of
// another file, the one the rest is copied from, its lines numbered on after the first ones).
// The findings are those CheckRecordFile gives for the finished file, which is never read.
CheckReport CheckWrittenFile(std::span<const std::string> firstLines, LineReader& rest);

}  // namespace tovrin::record_check
