#pragma once

#include <string>

namespace tovrin {

// Writes the viewing copy of a record file for the desktop's text viewer: its text up to
// the end of input (a byte 26 ends it, as for every line file) in UTF-8, character by
// character as Cp866ToUtf8 gives it, line ends kept as they are. Replaces `copyPath` by a
// safe write (see OutputFile), but without syncing it: it is whole once in place, yet not
// meant to outlive a crash. Throws IoError.
void WriteViewCopy(const std::string& dataPath, const std::string& copyPath);

}  // namespace tovrin
