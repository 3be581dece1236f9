/*
 * Turns a quoted date field into the form's date in words. Fixed 1-based positions pick out the
 * day, month and year. Only the month is parsed, and it selects a genitive month name; day and
 * year are copied through, decoded from code page 1251. A month that is not a number throws, and a
 * number outside 1 to 12 gives empty text.
 */
#include "adv61/date_in_words.h"

#include "adv61/adv61_messages.h"

#include "record_text/text_encoding.h"
#include "record_text/whole_number.h"
#include "report/report_error.h"

#include <array>

namespace tovrin::adv61 {

using report::ReportError;

namespace {

// Characters `from` (1-based) to `from + count - 1`, fewer where the text is shorter.
std::string_view Characters(std::string_view text, std::size_t from, std::size_t count)
{
    // A start past the end gives empty text instead of letting substr throw. A start equal to the
    // size still yields the last character.
    if (text.size() < from)
        return {};
    return text.substr(from - 1, count);
}

QString Text(std::string_view bytes) { return QString::fromStdString(Cp1251ToUtf8(bytes)); }

}  // namespace

QString DateInWords(std::string_view dateField)
{
    static const std::array<QString, 12> kMonths{
        QStringLiteral("января"),   QStringLiteral("февраля"), QStringLiteral("марта"),  QStringLiteral("апреля"),
        QStringLiteral("мая"),      QStringLiteral("июня"),    QStringLiteral("июля"),   QStringLiteral("августа"),
        QStringLiteral("сентября"), QStringLiteral("октября"), QStringLiteral("ноября"), QStringLiteral("декабря")};

    // For `"01.02.2003"` (12 characters with its quotes), characters 2–3 are `01`, 5–6 are `02`
    // and 8–11 are `2003`.
    const std::string_view day = Characters(dateField, 2, 2);
    const std::string_view monthText = Characters(dateField, 5, 2);
    const std::string_view year = Characters(dateField, 8, 4);
    const std::optional<std::int64_t> month = ParseWholeNumber(monthText);
    if (!month)
        throw ReportError(adv61_messages::MonthNotANumber(Cp866ToUtf8(monthText), Cp866ToUtf8(dateField)));
    // A whole number outside the range, such as 0 or 13, gives empty text rather than an error.
    if (*month < 1 || *month > 12)
        return {};
    // For month 2 this yields `"01" февраля 2003 года`, indexing the table at 1.
    return QLatin1Char('"') + Text(day) + QStringLiteral("\" ") + kMonths[std::size_t(*month - 1)] + QLatin1Char(' ')
        + Text(year) + QStringLiteral(" года");
}

}  // namespace tovrin::adv61
