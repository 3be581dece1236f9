#pragma once

#include <string>

namespace tovrin {

class SystemCalls;

// Writes the viewing copy of a record file for the desktop's text viewer: its text up to
// the end of input (a byte 26 ends it, as for every line file) in UTF-8, character by
// character as Cp866ToUtf8 gives it, line ends kept as they are. The copy is written over a
// hidden scratch file beside `copyPath` (the copy before last), which then swaps names with
// it (see OutputOptions::reuseScratch), or else replaces `copyPath` by a safe write (see
// OutputFile); never synced: it is whole once in place, yet not meant to outlive a crash.
// Throws IoError.
void WriteViewCopy(const std::string& dataPath, const std::string& copyPath);
void WriteViewCopy(const std::string& dataPath, const std::string& copyPath, const SystemCalls& sys);

}  // namespace tovrin
