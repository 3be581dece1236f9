/*
 * Builds the inventory form's Russian user texts by joining fixed phrases with the caller's
 * values; the values are inserted as they are, with no quoting or escaping.
 */
#include "adv61/adv61_messages.h"

namespace tovrin::adv61::adv61_messages {

std::string Where(const std::string& path, int line, int field)
{
    return " (файл " + path + ", строка " + std::to_string(line) + ", поле " + std::to_string(field) + ")";
}

std::string QuarterNotANumber(const std::string& quarter)
{
    return "Код квартала \"" + quarter + "\" не является целым числом";
}

std::string MonthNotANumber(const std::string& month, const std::string& date)
{
    return "Месяц \"" + month + "\" в дате " + date + " не является целым числом";
}

// An empty name gives the bare title with no trailing colon. Any other name, even one made only of
// spaces, follows a colon and a space.
std::string PdfTitle(const std::string& name) { return name.empty() ? "Опись АДВ-6-1" : "Опись АДВ-6-1: " + name; }

}  // namespace tovrin::adv61::adv61_messages
