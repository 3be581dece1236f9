/*
 * Resolves a bracketed name: a Component."FIELD" form is first offered to the field reader, and a
 * name the reader does not claim, or any other name, is looked up among the variables, which never
 * carry a number. The variable store is held by reference.
 */
#include "report/expression_resolver.h"

#include <QRegularExpression>

namespace tovrin::report {

ExpressionResolver::ExpressionResolver(const VariableStore& variables, FieldReader fields)
    : variables_(variables), fields_(std::move(fields))
{
}

std::optional<ReportValue> ExpressionResolver::Resolve(const QString& name) const
{
    static const QRegularExpression fieldReference(QStringLiteral("^(\\w+)\\.\"([^\"]*)\"$"));
    if (fields_) {
        const QRegularExpressionMatch match = fieldReference.match(name);
        if (match.hasMatch()) {
            if (auto value = fields_(match.captured(1), match.captured(2)))
                return value;
        }
    }
    if (auto text = variables_.Find(name))
        return ReportValue{*text, std::nullopt};
    return std::nullopt;
}

}  // namespace tovrin::report
