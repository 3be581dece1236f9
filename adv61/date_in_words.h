#pragma once

#include <QString>

#include <string_view>

namespace tovrin::adv61 {

// A record file's date field `"DD.MM.YYYY"` (quotes included) as the form prints it:
// `"DD" <month in the genitive> YYYY года`; empty for a month outside 1 to 12. Day and year
// are copied, not checked. Throws ReportError when the month is not a whole number.
QString DateInWords(std::string_view dateField);

}  // namespace tovrin::adv61
