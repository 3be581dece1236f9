#pragma once

#include <QString>

#include <optional>

namespace tovrin::report {

// A numeric table field's stored text as the number prints: without the blanks that pad it
// to the field's width, a plus sign, leading zeros, trailing zeros after the point or a point
// with no decimals ("   1.50" gives "1.5", "-0.00" gives "0"). Exact: the digits are kept
// as text, never passed through a binary fraction. Nothing when the text is not a decimal
// number.
std::optional<QString> NumberText(const QString& stored);

}  // namespace tovrin::report
