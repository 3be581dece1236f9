#include "report/text_object_layout.h"

#include "report/text_wrapper.h"

#include <algorithm>

namespace tovrin::report {

namespace {

constexpr double kSideMargin = 2;
constexpr double kTopMargin = 1;
constexpr double kLineGap = 2;
constexpr double kSmallestPoints = 6;
constexpr double kPointStep = 0.5;
// Layout arithmetic in doubles: an exact fit must not count as overflow.
constexpr double kTolerance = 1e-6;

struct PrintedLine {
    QString text;
    bool endsParagraph = false;
};

// The form was drawn against the hinted screen metrics of its day; outline metrics run up to
// about 1 % wider, which would break labels such as "Дата" inside the word. A lone word may
// therefore use the right inner margin before it is broken.
std::vector<PrintedLine> PrintedLines(const TextObject& object, const FontStyle& font, const QStringList& paragraphs,
                                      double innerWidth, TextMeasurer& measurer)
{
    std::vector<PrintedLine> printed;
    for (const QString& paragraph : paragraphs) {
        const QStringList lines = object.autoWidth ? QStringList{paragraph}
                                                   : WrapParagraph(paragraph, innerWidth, kSideMargin, font, measurer);
        for (qsizetype i = 0; i < lines.size(); ++i)
            printed.push_back({lines[i], i + 1 == lines.size()});
    }
    return printed;
}

double BlockTop(const TextObject& object, const QRectF& rect, double blockHeight)
{
    if (blockHeight > rect.height())
        return rect.top() + kTopMargin;
    switch (object.vertical) {
    case VerticalAlignment::Top:
        return rect.top() + kTopMargin;
    case VerticalAlignment::Middle:
        return rect.top() + (rect.height() - blockHeight) / 2;
    case VerticalAlignment::Bottom:
        return rect.bottom() - blockHeight;
    }
    return rect.top() + kTopMargin;
}

// Each run of non-blanks keeps its natural place plus an equal share of the free width per
// preceding gap.
std::vector<TextSegment> JustifiedSegments(const QString& text, double left, double innerWidth, const FontStyle& font,
                                           TextMeasurer& measurer)
{
    std::vector<TextSegment> words;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype end = text.indexOf(QLatin1Char(' '), i);
        if (end < 0)
            end = text.size();
        words.push_back({int(i), int(end - i), left + measurer.Width(font, text.left(i))});
        i = end;
    }
    if (words.size() < 2)
        return words;
    const TextSegment& last = words.back();
    const double used = last.x - left + measurer.Width(font, text.mid(last.start, last.length));
    const double extra = std::max(0.0, innerWidth - used) / double(words.size() - 1);
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k].x += extra * double(k);
    return words;
}

// The lines of a text object set in one font size, and where their block starts.
struct SetText {
    FontStyle font;
    std::vector<PrintedLine> lines;
    double lineHeight = 0;
    double top = 0;
    bool fits = true;  // the last line's bottom lies inside the object
};

SetText SetInSize(const TextObject& object, const QRectF& rect, const QStringList& paragraphs, double points,
                  TextMeasurer& measurer)
{
    SetText set;
    set.font = object.font;
    set.font.points = points;
    set.lines = PrintedLines(object, set.font, paragraphs, rect.width() - 2 * kSideMargin, measurer);
    set.lineHeight = measurer.LineHeight(set.font);
    const double blockHeight =
        set.lines.empty() ? 0 : double(set.lines.size()) * (set.lineHeight + kLineGap) - kLineGap;
    set.top = BlockTop(object, rect, blockHeight);
    set.fits = set.top + blockHeight <= rect.bottom() + kTolerance;
    return set;
}

// The largest size, in half-point steps from the object's own down to 6 points, at which
// the text fits; 6 points (or the object's own, if smaller) when none does.
SetText FittingSet(const TextObject& object, const QRectF& rect, const QStringList& paragraphs, TextMeasurer& measurer)
{
    double points = object.font.points;
    SetText set = SetInSize(object, rect, paragraphs, points, measurer);
    if (object.autoWidth)
        return set;
    while (!set.fits && points - kPointStep >= kSmallestPoints - kTolerance) {
        points -= kPointStep;
        set = SetInSize(object, rect, paragraphs, points, measurer);
    }
    return set;
}

}  // namespace

bool LayOutTextObject(const TextObject& object, const QStringList& paragraphs, TextMeasurer& measurer,
                      std::vector<DisplayItem>& items)
{
    QRectF rect = object.rect;
    if (object.autoWidth) {
        double widest = 0;
        for (const QString& paragraph : paragraphs)
            widest = std::max(widest, measurer.Width(object.font, paragraph));
        rect.setWidth(widest + 2 * kSideMargin);
    }
    const double innerLeft = rect.left() + kSideMargin;
    const double innerWidth = rect.width() - 2 * kSideMargin;
    const SetText set = FittingSet(object, rect, paragraphs, measurer);
    const double ascent = measurer.Ascent(set.font);

    bool complete = true;
    double top = set.top;
    for (std::size_t i = 0; i < set.lines.size(); ++i) {
        const PrintedLine& line = set.lines[i];
        const double baseline = top + ascent;
        const bool below =
            object.autoWidth ? baseline > rect.bottom() : i > 0 && top + set.lineHeight > rect.bottom() + kTolerance;
        if (below) {
            // Only a line with something on it is lost.
            for (std::size_t k = i; k < set.lines.size(); ++k)
                complete = complete && set.lines[k].text.trimmed().isEmpty();
            break;
        }
        if (!line.text.isEmpty()) {
            DrawnText drawn{line.text, set.font, top, set.lineHeight, baseline, {}};
            const double width = measurer.Width(set.font, line.text);
            const int length = int(line.text.size());
            switch (object.horizontal) {
            case HorizontalAlignment::Left:
                drawn.segments = {{0, length, innerLeft}};
                break;
            case HorizontalAlignment::Right:
                drawn.segments = {{0, length, innerLeft + innerWidth - width}};
                break;
            case HorizontalAlignment::Centre:
                drawn.segments = {{0, length, innerLeft + (innerWidth - width) / 2}};
                break;
            case HorizontalAlignment::Justified:
                drawn.segments = line.endsParagraph
                    ? std::vector<TextSegment>{{0, length, innerLeft}}
                    : JustifiedSegments(line.text, innerLeft, innerWidth, set.font, measurer);
                break;
            }
            items.push_back(std::move(drawn));
        }
        top += set.lineHeight + kLineGap;
    }
    if (object.framed)
        items.push_back(DrawnRectangle{rect, 1});
    return complete;
}

}  // namespace tovrin::report
