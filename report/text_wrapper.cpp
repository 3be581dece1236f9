#include "report/text_wrapper.h"

namespace tovrin::report {

namespace {
// The longest prefix of `text` (at least one character) no wider than `width`.
qsizetype FittingLength(const QString& text, double width, const FontStyle& font, TextMeasurer& measurer)
{
    qsizetype low = 1, high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (measurer.Width(font, text.left(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}
}  // namespace

QStringList WrapParagraph(const QString& paragraph, double width, double slack, const FontStyle& font,
                          TextMeasurer& measurer)
{
    QStringList lines;
    QString rest = paragraph;
    while (measurer.Width(font, rest) > width) {
        const qsizetype fits = FittingLength(rest, width, font, measurer);
        // The space may stand just after the fitting part: the text before it still fits.
        const qsizetype space = rest.lastIndexOf(QLatin1Char(' '), fits);
        if (space > 0) {
            lines << rest.left(space);
            rest = rest.mid(space + 1);
            continue;
        }
        const qsizetype wordEnd = rest.indexOf(QLatin1Char(' '), 1);
        const QString word = wordEnd < 0 ? rest : rest.left(wordEnd);
        const qsizetype cut = measurer.Width(font, word) <= width + slack ? word.size() : fits;
        lines << rest.left(cut);
        rest = rest.mid(cut);
        if (cut == wordEnd)
            rest.remove(0, 1);  // the space after a word kept whole
    }
    // A last word kept whole leaves nothing for a line of its own.
    if (!rest.isEmpty() || lines.isEmpty())
        lines << rest;
    return lines;
}

}  // namespace tovrin::report
