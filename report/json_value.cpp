/*
 * Helpers for showing JSON values in messages and checking number ranges.
 */
#include "report/json_value.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace tovrin::report {

QString JsonText(const QJsonValue& value)
{
    // A document must be an array or object, so the value is written as "[v]" and the brackets are
    // cut off.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

std::optional<double> NumberWithin(const QJsonValue& value, double low, double high)
{
    const double number = value.toDouble(std::nan(""));
    // Strings, booleans and null fail isDouble; infinities fail isfinite; both bounds are
    // inclusive.
    if (!value.isDouble() || !std::isfinite(number) || number < low || number > high)
        return std::nullopt;
    return number;
}

}  // namespace tovrin::report
