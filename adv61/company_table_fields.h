#pragma once

#include "report/field_reader.h"

#include <QString>

namespace tovrin {
class CompanyTable;
}

namespace tovrin::adv61 {

// The name under which the form's expressions reach the company table.
inline constexpr char kCompanyTableComponent[] = "AdsFirma";

// The company table as the report's data component `componentName`: fields of its current
// record, read with the table's own translation and shown as code page 1251 text.
report::FieldReader CompanyTableFields(const CompanyTable& table, const QString& componentName);

}  // namespace tovrin::adv61
