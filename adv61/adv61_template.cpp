#include "adv61/adv61_template.h"

#include "report/template_file.h"

namespace tovrin::adv61 {

const report::ReportTemplate& Adv61Template()
{
    // Read once; the resource is part of the program, so a fault in it is a fault of the build
    // and the tests catch it.
    static const report::ReportTemplate form =
        report::LoadReportTemplate(QStringLiteral(":/adv61/adv61_template.json"));
    return form;
}

}  // namespace tovrin::adv61
