#pragma once

#include "report/report_value.h"

#include <QString>

#include <functional>
#include <optional>

namespace tovrin::report {

// Reads a field of the current record of the data component named `component` (matched
// without regard to letter case). Nothing when no component has that name; throws when the
// component cannot give the field.
using FieldReader = std::function<std::optional<ReportValue>(const QString& component, const QString& field)>;

}  // namespace tovrin::report
