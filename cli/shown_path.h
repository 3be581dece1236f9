#pragma once

#include <string>

namespace tovrin::cli {

// A file name as a one-line message shows it: control bytes are named ([TAB], [CR], [LF],
// [27]) and bytes that are not UTF-8 written as \xNN, so that a name can neither break the
// message nor send the terminal commands.
std::string ShownPath(const std::string& path);

}  // namespace tovrin::cli
