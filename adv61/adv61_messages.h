#pragma once

#include <string>

// Every text of the АДВ-6-1 form that a user can meet (the form's own words, such as the
// months of the date in words, stay with the form).
namespace tovrin::adv61::adv61_messages {

// Where in the converted file a value stands: " (файл PATH, строка N, поле K)".
std::string Where(const std::string& path, int line, int field);
std::string QuarterNotANumber(const std::string& quarter);
std::string MonthNotANumber(const std::string& month, const std::string& date);
// The PDF's title.
std::string PdfTitle(const std::string& name);

}  // namespace tovrin::adv61::adv61_messages
