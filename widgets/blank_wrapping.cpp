/*
 * Wraps text into lines no wider than a given pixel width. WrapAtBlanks splits the text at "\n"
 * and hands each line to WrapLine. WrapLine adds words, each with its preceding blanks, until the
 * next one does not fit. A word too wide on its own is cut into pieces by FittingHead. WidestWord
 * measures the widest blank-free run.
 */
#include "widgets/blank_wrapping.h"

#include <QRegularExpression>

#include <algorithm>

namespace tovrin::ui {

namespace {

// The longest head of `word` that fits, cut after a "/" when one lets a fair part of it stay.
qsizetype FittingHead(const QString& word, const QFontMetrics& metrics, int width)
{
    // Starting at one character keeps every head non-empty, even when a single character is wider
    // than the width.
    qsizetype fits = 1;
    while (fits < word.size() && metrics.horizontalAdvance(word.left(fits + 1)) <= width)
        ++fits;
    const qsizetype slash = word.lastIndexOf(QLatin1Char('/'), fits - 1);
    // Example: in "/home/user/folder/file" with 14 characters fitting, the last slash is at index
    // 10. Since 10 >= 14/2, the head is "/home/user/". A slash nearer the start is ignored, so the
    // line is not left mostly empty.
    return slash >= fits / 2 ? slash + 1 : fits;
}

// Breaks one line of the text; `lines` gets its pieces.
void WrapLine(const QString& line, const QFontMetrics& metrics, int width, QStringList& lines)
{
    // Group 1 holds the blanks before a word and group 2 the word.
    static const QRegularExpression kWord(QStringLiteral("(\\s*)(\\S+)"));
    QString current;
    bool first = true;
    qsizetype end = 0;
    for (const QRegularExpressionMatch& match : kWord.globalMatch(line)) {
        const QString& word = match.captured(2);
        const QString candidate =
            first ? match.captured(1) + word : (current.isEmpty() ? word : current + match.captured(1) + word);
        first = false;
        end = match.capturedEnd();
        if (metrics.horizontalAdvance(candidate) <= width) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            lines << current;
        current = word;
        // The last piece of a cut word stays in current, so following words may join it.
        while (metrics.horizontalAdvance(current) > width && current.size() > 1) {
            const qsizetype head = FittingHead(current, metrics, width);
            lines << current.left(head);
            current = current.mid(head);
        }
    }
    // Blanks after the last word stay with the last line. A line with no words, such as an empty
    // one, is kept as it is, because end is still 0.
    lines << current + line.mid(end);
}

}  // namespace

QStringList WrapAtBlanks(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // A width below 1 is raised to 1, so every line still yields pieces of at least one
        // character.
        WrapLine(line, metrics, std::max(width, 1), lines);
    }
    return lines;
}

int WidestWord(const QString& text, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

}  // namespace tovrin::ui
