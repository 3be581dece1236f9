#pragma once

#include <string>
#include <string_view>

namespace tovrin::record_check {

// An error is what the fund refuses a file for; a warning rests on an inference or on what
// exporters write, and the fund takes the file.
enum class Severity { Error, Warning };

// What a finding is about; findings are grouped and limited by kind.
enum class FindingKind {
    FileBytes,      // code page, line ends, byte 26, control bytes
    Head,           // the four head lines, one pack per file
    Placement,      // a line that does not belong where it stands
    FieldCount,     // the number of fields of a line
    FieldForm,      // quoted text, dates, numbers, amounts, allowed values
    RequiredValue,  // a value the fund requires is missing
    ControlNumber,  // insurance numbers, INN, KPP
    Count,          // counts of lines and records, document numbers
    Sum,            // amounts against the sums of the lines they total
    Period,         // reporting periods, months, work periods
};
inline constexpr int kFindingKinds = 10;

// The heading of a group of findings: «Суммы», «Периоды» …
std::string_view KindTitle(FindingKind kind);
// «ошибка» or «предупреждение».
std::string_view SeverityName(Severity severity);

struct Finding {
    long long Line = 0;  // from 1
    int Column = 1;      // 1-based character where the field starts; 1 for the whole line
    Severity Level = Severity::Error;
    FindingKind Kind = FindingKind::FileBytes;
    std::string Text;  // UTF-8, names the field, what stands there and what was expected
};

}  // namespace tovrin::record_check
