/*
 * Normalises the text of a stored decimal by regular-expression match and string trimming alone,
 * never converting it to a binary number.
 */
#include "report/number_text.h"

#include <QRegularExpression>

namespace tovrin::report {

std::optional<QString> NumberText(const QString& stored)
{
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch match = decimal.match(stored.trimmed());
    // At least one digit is required, so "-" or "." alone give nothing.
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) == 0)
        return std::nullopt;
    QString whole = match.captured(2);
    QString fraction = match.captured(3);
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
    // A minus survives only on a non-zero result, and a plus is never printed.
    if (match.captured(1) == QLatin1String("-") && text != QLatin1String("0"))
        text.prepend(QLatin1Char('-'));
    return text;
}

}  // namespace tovrin::report
