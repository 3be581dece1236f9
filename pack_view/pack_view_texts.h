#pragma once

#include "pack_view/pack_contents.h"
#include "record_check/check_report.h"

#include <optional>
#include <string>

// The words of the pack's tables, as a person reads them.
namespace tovrin::pack_view {

// The verdict as the result dialog words it (record_check::PlainVerdictText).
std::string VerdictText(const record_check::CheckReport& report);

// An amount with a decimal comma, "-1234,05"; empty for nothing.
std::string AmountText(Kopecks amount);
// YYYYMMDD as ДД.ММ.ГГГГ; empty for 0.
std::string DateText(int date);
// «2002 год», «январь — июнь 2002»; empty when the code or year is missing or unknown.
std::string PeriodText(std::optional<long long> code, std::optional<long long> year);
// «январь» … «декабрь»; empty outside 1 to 12.
std::string MonthName(int month);
// «2 (1 ошибка)», «1», «»: the count of a row's findings, its errors named.
std::string FindingsText(std::uint32_t errors, std::uint32_t warnings);

}  // namespace tovrin::pack_view
