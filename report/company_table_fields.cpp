#include "company_table_fields.h"

#include "company_table.h"
#include "text_encoding.h"

namespace tovrin::report {

FieldReader CompanyTableFields(const CompanyTable& table, const QString& componentName)
{
    return [&table, componentName](const QString& component, const QString& field) -> std::optional<ReportValue> {
        if (component.compare(componentName, Qt::CaseInsensitive) != 0)
            return std::nullopt;
        const std::string bytes = table.ReadField(field.toStdString());
        return ReportValue{QString::fromStdString(Cp1251ToUtf8(bytes)), std::nullopt};
    };
}

}  // namespace tovrin::report
