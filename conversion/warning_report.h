#pragma once

#include "conversion/conversion_warning.h"
#include "conversion/warning_tally.h"

#include <string>
#include <vector>

namespace tovrin {

// What a conversion warned about, grouped by kind: the kinds after which the new file
// lacks data of the source first, each kind with its count. The one home of these words, for
// the wizard's warning box, the saved list and tovrin-convert.

// One line of the grouped list: a kind's heading, one kept warning (Line > 0), or how many of
// the kind were not kept.
struct WarningReportLine {
    enum class Role { Heading, Warning, Untold };
    Role What = Role::Warning;
    long long Line = 0;
    std::string Text;  // UTF-8
};

// "3 предупреждения" for the whole file.
std::string WarningCountText(long long count);

// When data was lost: "В новом файле нет части данных исходного файла (…). Исправьте исходный
// файл и переведите его ещё раз."; empty otherwise.
std::string DataLossText(const WarningTally& warnings);

// The grouped list, heading by heading.
std::vector<WarningReportLine> WarningReportLines(const WarningTally& warnings);

// The list as text, one line each, warnings indented under their kind: "  строка 6: …".
std::string WarningListText(const WarningTally& warnings);

// The saved list: which file was converted into which, how many warnings, the data-loss advice
// and the grouped list.
std::string WarningReportText(const std::string& sourcePath, const std::string& targetPath,
                              const WarningTally& warnings);

// Where the list is saved: beside the converted file, "NAME.warnings.txt".
std::string WarningReportPath(const std::string& targetPath);

// Writes WarningReportText (UTF-8, LF line ends) to WarningReportPath, replacing a file of
// that name only once the new one is complete. Throws IoError.
void SaveWarningReport(const std::string& sourcePath, const std::string& targetPath, const WarningTally& warnings);

}  // namespace tovrin
