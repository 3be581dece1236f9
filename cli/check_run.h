#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tovrin::cli {

// Exit statuses of tovrin-check.
inline constexpr int kCheckClean = 0;       // no file has an error (warnings allowed)
inline constexpr int kCheckErrors = 1;      // a file has an error
inline constexpr int kCheckNotChecked = 2;  // a file could not be checked (missing, unreadable, not a file)
inline constexpr int kCheckUsage = 2;       // the command line is wrong

extern const char* const kCheckUsageText;

// tovrin-check with `arguments` (without the program name): each finding a line on `out`
// (PATH:LINE:COLUMN: ошибка: TEXT), each file's summary on `err`. Returns the exit status.
int RunCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tovrin::cli
