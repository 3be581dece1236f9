#pragma once

#include "conversion/source_recognition.h"
#include "conversion/source_refusal.h"
#include "files/system_calls.h"

#include <string>
#include <variant>

namespace tovrin {

// A file recognition accepted, with what it found, or refused, with why.
using RecognitionResult = std::variant<SourceRecognition, SourceRefusal>;

// Decides whether the file at `path` is a record file the program can take, and gives what
// the conversion needs of it. A refused file gets the reason in words for the user (fewer
// than four lines, the kind in line 4, no work-record line, lines ending in LF alone or in CR
// CR LF, a UTF-8 or UTF-16 mark, an LF before line 1, text in another code page, a byte 26
// before the work records, line 5 too long to keep); a path naming no file (no name after
// its last '/') is refused without one. Only what it tests of each line is held in memory.
// The file is closed before it returns; a file that cannot be opened or read throws IoError.
RecognitionResult RecognizeSource(const std::string& path, const SystemCalls& sys = RealSystemCalls());

// What the first bytes of the file at `path` show against a record file, to follow "Файл "
// (and its name): a UTF-16 or UTF-8 mark, an LF before the header, every line ending in CR
// CR LF. Empty when they show none of these or cannot be read.
std::string SourceStartReason(const std::string& path, const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
