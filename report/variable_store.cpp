/*
 * Keys both Set and Find by the case-folded name, so case never matters; setting a name again
 * replaces its value.
 */
#include "report/variable_store.h"

namespace tovrin::report {

void VariableStore::Set(const QString& name, const QString& value) { values_.insert(name.toCaseFolded(), value); }

std::optional<QString> VariableStore::Find(const QString& name) const
{
    const auto it = values_.constFind(name.toCaseFolded());
    if (it == values_.constEnd())
        return std::nullopt;
    return *it;
}

}  // namespace tovrin::report
