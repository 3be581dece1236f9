/*
 * Splits the text at "\n", elides each line alone in its middle to `width` pixels with the given
 * metrics, and joins the lines again.
 */
#include "widgets/elided_lines.h"

#include <QFontMetrics>
#include <QStringList>

namespace tovrin {

QString ElideLinesInMiddle(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideMiddle, width);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tovrin
