#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace tovrin::report {

// What the template and the prepared-report files share in reading their members.

// A value as the document writes it, for messages: "12", "\"A4\"", "[1,2]".
QString JsonText(const QJsonValue& value);

// The value when it is a finite number from `low` to `high`; nothing for any other value.
std::optional<double> NumberWithin(const QJsonValue& value, double low, double high);

}  // namespace tovrin::report
