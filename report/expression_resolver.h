#pragma once

#include "report/field_reader.h"
#include "report/report_value.h"
#include "report/variable_store.h"

#include <QString>

#include <optional>

namespace tovrin::report {

// Gives the value of the name inside [brackets]: Component."FIELD" reads a data field,
// any other name is a variable. Nothing when neither knows the name.
class ExpressionResolver {
public:
    ExpressionResolver(const VariableStore& variables, FieldReader fields);

    std::optional<ReportValue> Resolve(const QString& name) const;

private:
    const VariableStore& variables_;
    FieldReader fields_;
};

}  // namespace tovrin::report
