#pragma once

#include "record_check/check_report.h"

#include <string>

namespace tovrin::record_check {

// One finding as tovrin-check prints it and the saved list holds it:
// "PATH:LINE:COLUMN: ошибка: TEXT". `path` as it is to be shown.
std::string FindingLine(const std::string& path, const Finding& finding);

// The verdict: «Ошибок нет: фонд примет файл по формату» or «3 ошибки: фонд не примет файл».
std::string VerdictText(const CheckReport& report);

// The verdict in plain words, heading the result of a conversion and the pack window: «Фонд
// примет файл» or «Фонд не примет файл: 2 ошибки», with the count of warnings in brackets
// when there are any; «Файл не проверен: …» when it could not be read.
std::string PlainVerdictText(const CheckReport& report);

// The whole list: the verdict, the findings kept, what was only counted.
std::string CheckListText(const std::string& path, const CheckReport& report);

// NAME.check.txt beside the checked file.
std::string CheckListPath(const std::string& checkedPath);

// Writes the list to CheckListPath through the safe writer (a complete file or none).
// Throws IoError.
void SaveCheckList(const std::string& checkedPath, const CheckReport& report);

}  // namespace tovrin::record_check
