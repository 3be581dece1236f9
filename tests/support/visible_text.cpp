/*
 * Checks that text shown in Qt labels and message boxes appears in full under a set of desktop
 * fonts. ApplicationFont swaps the application font for a test's lifetime and restores it
 * afterwards. ShowsWholeText measures a label's lines against the label's contents rectangle. For
 * a message box it first requires the box to lie inside the screen, then checks the text label
 * and, when informative text is set, the reason label, finding both by object name.
 */
#include "tests/support/visible_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <ostream>

namespace tovrin::test {

const std::vector<FontSet>& DesktopFontSets()
{
    static const std::vector<FontSet> sets = {
        {"Liberation", QStringLiteral("Liberation Sans"), 10},
        {"DejaVu", QStringLiteral("DejaVu Sans"), 10},
        {"Noto", QStringLiteral("Noto Sans"), 11},
    };
    return sets;
}

// Lets gtest print a parameterised font set by its short name.
void PrintTo(const FontSet& fonts, std::ostream* os) { *os << fonts.name; }

ApplicationFont::ApplicationFont(const FontSet& fonts) : before_(QApplication::font())
{
    QApplication::setFont(QFont(fonts.family, fonts.pointSize));
}

ApplicationFont::~ApplicationFont() { QApplication::setFont(before_); }

namespace {

// The width of one line as the label lays it out.
qreal LineWidth(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    // A width far larger than any line keeps the layout from wrapping, so the natural width is
    // that of the whole line.
    laid.setLineWidth(1e6);
    layout.endLayout();
    return laid.naturalTextWidth();
}

}  // namespace

testing::AssertionResult ShowsWholeText(const QLabel* label, const QString& text, const QWidget* window)
{
    if (label == nullptr || !label->isVisible())
        return testing::AssertionFailure() << "no visible label for \"" << text.toStdString() << "\"";
    // This is the contents rectangle in window coordinates, and it must lie wholly inside the
    // window.
    const QRect shown(label->mapTo(window, label->contentsRect().topLeft()), label->contentsRect().size());
    if (!window->rect().contains(shown))
        return testing::AssertionFailure() << "the label reaches outside its window";
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    const QFontMetrics metrics(label->font());
    // The last line needs no leading below it, hence the allowance: 3 lines with spacing 17 and
    // leading 1 need 51 pixels and fit a height of 50.
    if (lines.size() * metrics.lineSpacing() > shown.height() + metrics.leading())
        return testing::AssertionFailure() << lines.size() << " lines do not fit a label " << shown.height()
                                           << " pixels high: " << label->text().toStdString();
    for (const QString& line : lines) {
        if (LineWidth(line, label->font()) > shown.width())
            return testing::AssertionFailure()
                << "the line \"" << line.toStdString() << "\" is wider than " << shown.width() << " pixels";
    }
    // Each word of the expected text must appear within one line, unless the word alone is wider
    // than the label and so has to break.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const bool whole = std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(word); });
        if (!whole && LineWidth(word, label->font()) <= shown.width())
            return testing::AssertionFailure()
                << "the word \"" << word.toStdString() << "\" is broken: " << label->text().toStdString();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ShowsWholeText(const QWidget* messageBox)
{
    const auto* box = qobject_cast<const QMessageBox*>(messageBox);
    if (box == nullptr)
        return testing::AssertionFailure() << "not a message box";
    const QRect room = box->screen()->availableGeometry();
    if (!room.contains(box->geometry()))
        return testing::AssertionFailure() << "the box (" << box->width() << "x" << box->height() << " at " << box->x()
                                           << "," << box->y() << ") is not inside the screen";
    testing::AssertionResult text =
        ShowsWholeText(box->findChild<QLabel*>(QStringLiteral("tovrin_msgbox_text")), box->text(), box);
    // A failing text label or an empty informative text ends the check here.
    if (!text || box->informativeText().isEmpty())
        return text;
    return ShowsWholeText(box->findChild<QLabel*>(QStringLiteral("tovrin_msgbox_reason")), box->informativeText(), box);
}

}  // namespace tovrin::test
