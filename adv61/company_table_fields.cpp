#include "adv61/company_table_fields.h"

#include "company_table/company_table.h"
#include "record_text/code_pages.h"
#include "record_text/text_encoding.h"

#include "report/number_text.h"

namespace tovrin::adv61 {

using report::FieldReader;
using report::NumberText;
using report::ReportValue;

FieldReader CompanyTableFields(const CompanyTable& table, const QString& componentName)
{
    return [&table, componentName](const QString& component, const QString& field) -> std::optional<ReportValue> {
        if (component.compare(componentName, Qt::CaseInsensitive) != 0)
            return std::nullopt;
        const CompanyTableField& read = table.Field(field.toStdString());
        // The table is kept in code page 866; the form shows it through 1251 like the rest.
        QString text = QString::fromStdString(Cp1251ToUtf8(DosToWin(read.value)));
        if (!read.numeric)
            return ReportValue{text, std::nullopt};
        // A numeric field gives a number: it prints without the padding of its stored text,
        // and "zero hidden" needs to see its value.
        std::optional<double> number;
        if (const std::optional<QString> printed = NumberText(text)) {
            text = *printed;
            number = text.toDouble();
        } else {
            text = text.trimmed();
        }
        return ReportValue{text, number};
    };
}

}  // namespace tovrin::adv61
