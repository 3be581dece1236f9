#include "report/text_object_layout.h"

#include "report/text_wrapper.h"

#include <algorithm>

namespace tovrin::report {

namespace {

constexpr double kSideMargin = 2;
constexpr double kTopMargin = 1;
constexpr double kLineGap = 2;

struct PrintedLine {
    QString text;
    bool endsParagraph = false;
};

// The form was drawn against the hinted screen metrics of its day; outline metrics run up to
// about 1 % wider, which would break labels such as "Дата" inside the word. A lone word may
// therefore use the right inner margin before it is broken.
std::vector<PrintedLine> PrintedLines(const TextObject& object, const QStringList& paragraphs, double innerWidth,
                                      TextMeasurer& measurer)
{
    std::vector<PrintedLine> printed;
    for (const QString& paragraph : paragraphs) {
        const QStringList lines = object.autoWidth
                                      ? QStringList{paragraph}
                                      : WrapParagraph(paragraph, innerWidth, kSideMargin, object.font, measurer);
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

}  // namespace

void LayOutTextObject(const TextObject& object, const QStringList& paragraphs, TextMeasurer& measurer,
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
    const std::vector<PrintedLine> lines = PrintedLines(object, paragraphs, innerWidth, measurer);

    const double lineHeight = measurer.LineHeight(object.font);
    const double ascent = measurer.Ascent(object.font);
    const double blockHeight = lines.empty() ? 0 : double(lines.size()) * (lineHeight + kLineGap) - kLineGap;
    double top = BlockTop(object, rect, blockHeight);

    for (const PrintedLine& line : lines) {
        const double baseline = top + ascent;
        if (baseline > rect.bottom())
            break;
        if (!line.text.isEmpty()) {
            DrawnText drawn{line.text, object.font, top, lineHeight, baseline, {}};
            const double width = measurer.Width(object.font, line.text);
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
                                     : JustifiedSegments(line.text, innerLeft, innerWidth, object.font, measurer);
                break;
            }
            items.push_back(std::move(drawn));
        }
        top += lineHeight + kLineGap;
    }
    if (object.framed)
        items.push_back(DrawnRectangle{rect, 1});
}

}  // namespace tovrin::report
