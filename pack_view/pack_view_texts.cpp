/*
 * Turns pack values into the words the tables show: amounts with a decimal comma, dates, month
 * names, a reporting period and a finding count. Each gives an empty string when its value is
 * missing or out of range, so such a cell is blank.
 */
#include "pack_view/pack_view_texts.h"

#include "record_check/check_list.h"
#include "record_check/field_values.h"
#include "record_text/russian_plural.h"

#include <array>
#include <string_view>

namespace tovrin::pack_view {

std::string VerdictText(const record_check::CheckReport& report) { return record_check::PlainVerdictText(report); }

std::string AmountText(Kopecks amount)
{
    if (!amount)
        return {};
    std::string text = record_check::FormatKopecks(*amount);
    // The first point, if there is one, becomes the decimal comma.
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = ',';
    return text;
}

std::string DateText(int date) { return date == 0 ? std::string() : record_check::FormatDate(date); }

std::string MonthName(int month)
{
    static constexpr std::array<std::string_view, 12> kNames = {"январь",   "февраль", "март",   "апрель",
                                                                "май",      "июнь",    "июль",   "август",
                                                                "сентябрь", "октябрь", "ноябрь", "декабрь"};
    return month >= 1 && month <= 12 ? std::string(kNames[static_cast<std::size_t>(month - 1)]) : std::string();
}

std::string PeriodText(std::optional<long long> code, std::optional<long long> year)
{
    int first = 0;
    int last = 0;
    if (!code || !year || !record_check::PeriodMonths(*code, first, last))
        return {};
    // Months 1 to 12 read as the whole year, as in «2002 год». A code giving months 1 to 6 reads
    // «январь — июнь 2002».
    if (first == 1 && last == 12)
        return std::to_string(*year) + " год";
    return MonthName(first) + " — " + MonthName(last) + " " + std::to_string(*year);
}

std::string FindingsText(std::uint32_t errors, std::uint32_t warnings)
{
    if (errors + warnings == 0)
        return {};
    // The count covers errors and warnings, but only errors are named: 1 error and 1 warning give
    // «2 (1 ошибка)».
    std::string text = std::to_string(errors + warnings);
    if (errors > 0)
        text += " (" + CountedNoun(errors, "ошибка", "ошибки", "ошибок") + ")";
    return text;
}

}  // namespace tovrin::pack_view
