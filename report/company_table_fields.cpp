/*
 * Builds a FieldReader over a company table for one component name; other names give nothing, so
 * the resolver falls back to variables. The table is captured by reference and must outlive the
 * reader; each call reads the field, converts it from code page 1251 and adds the number for
 * numeric fields.
 */
#include "report/company_table_fields.h"

#include "conversion/company_table.h"
#include "conversion/text_encoding.h"

namespace tovrin::report {

FieldReader CompanyTableFields(const CompanyTable& table, const QString& componentName)
{
    return [&table, componentName](const QString& component, const QString& field) -> std::optional<ReportValue> {
        if (component.compare(componentName, Qt::CaseInsensitive) != 0)
            return std::nullopt;
        const std::string name = field.toStdString();
        const QString text = QString::fromStdString(Cp1251ToUtf8(table.ReadField(name)));
        std::optional<double> number;
        bool isNumber = false;
        const double value = text.trimmed().toDouble(&isNumber);
        // A numeric field holds its number as text; "zero hidden" needs to see the number.
        if (table.IsNumericField(name) && isNumber)
            number = value;
        return ReportValue{text, number};
    };
}

}  // namespace tovrin::report
