#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace tovrin::report {

// The report's named text values. Names match without regard to letter case; a value stays
// until it is set again.
class VariableStore {
public:
    void Set(const QString& name, const QString& value);
    std::optional<QString> Find(const QString& name) const;

private:
    QHash<QString, QString> values_;  // keyed by the case-folded name
};

}  // namespace tovrin::report
