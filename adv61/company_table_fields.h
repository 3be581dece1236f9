#pragma once

#include "report/field_reader.h"

#include <QString>

namespace tovrin {
struct CompanyTable;
}

namespace tovrin::adv61 {

// The name under which the form's expressions reach the company table.
inline constexpr char kCompanyTableComponent[] = "AdsFirma";

// The company table as the report's data component `componentName`: fields of its first
// record, translated from code page 866 to 1251 (DosToWin) and shown as text. `table` must
// outlive the reader.
report::FieldReader CompanyTableFields(const CompanyTable& table, const QString& componentName);

}  // namespace tovrin::adv61
