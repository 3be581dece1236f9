#pragma once

#include <string>

namespace tovrin {

// Sentences of the program's own that both the wizard and tovrin-convert show (UTF-8).

// The fixed sentence after a failed conversion; the reason follows it.
inline constexpr const char* kConversionFailedText = "Сбой при попытке перевода.";

// The fixed sentence after recognition refused `path`; the reason follows it.
std::string NotARecordFileText(const std::string& path);

// The sentence that refuses a file with warnings when warnings are forbidden.
std::string WarningsForbiddenText(const std::string& path, long long warningCount);

}  // namespace tovrin
