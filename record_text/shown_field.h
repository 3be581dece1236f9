#pragma once

#include <string>
#include <string_view>

namespace tovrin {

// Text of a record file (code page 866) as a message shows it: UTF-8 between « and », cut
// after `max` bytes with "…", and on one line: control bytes are named ([LF], [13]), not
// written.
std::string ShownField(std::string_view cp866, std::size_t max = 60);

}  // namespace tovrin
