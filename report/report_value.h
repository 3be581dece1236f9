#pragma once

#include <QString>

#include <optional>

namespace tovrin::report {

// The value of an expression: always its text, and its number when the source is numeric
// (a numeric table field). Variables are text only.
struct ReportValue {
    QString text;
    std::optional<double> number;

    bool IsZeroNumber() const { return number && *number == 0.0; }
};

}  // namespace tovrin::report
