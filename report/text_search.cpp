/*
 * Searches the text items of a prepared report's pages in order and turns a hit into a rectangle.
 * FindText walks pages, then display items, skipping those that are not DrawnText; it starts
 * mid-line only on the item named by the starting position. HitRectangle measures each end from
 * the segment holding it, so words of justified lines are placed at their own x.
 */
#include "report/text_search.h"

namespace tovrin::report {

namespace {

// The x of the boundary before character `index` of a printed line.
double CharacterX(const DrawnText& text, int index, TextMeasurer& measurer)
{
    const TextSegment* holder = nullptr;
    // With segments listed by ascending start, keeping the last one that starts at or before index
    // yields the segment holding it.
    for (const TextSegment& segment : text.segments) {
        if (segment.start <= index)
            holder = &segment;
    }
    if (!holder)
        return text.segments.empty() ? 0 : text.segments.front().x;
    // Beyond the segment's end (blanks between justified words): its right edge.
    const int inside = std::min(index, holder->start + holder->length) - holder->start;
    return holder->x + measurer.Width(text.font, text.text.mid(holder->start, inside));
}

}  // namespace

std::optional<TextHit> FindText(const PreparedReport& report, const QString& text, Qt::CaseSensitivity sensitivity,
                                TextPosition from)
{
    if (text.isEmpty())
        return std::nullopt;
    // A negative starting page or item counts as 0; later pages start at their first item.
    for (int page = std::max(0, from.page); page < int(report.pages.size()); ++page) {
        const std::vector<DisplayItem>& items = report.pages[std::size_t(page)].items;
        const int firstItem = page == from.page ? std::max(0, from.item) : 0;
        for (int item = firstItem; item < int(items.size()); ++item) {
            const auto* drawn = std::get_if<DrawnText>(&items[std::size_t(item)]);
            if (!drawn)
                continue;
            // Only the starting item is searched from the given character; every other line is
            // searched from its beginning.
            const int start = page == from.page && item == from.item ? std::max(0, from.character) : 0;
            const qsizetype found = drawn->text.indexOf(text, start, sensitivity);
            if (found >= 0)
                return TextHit{{page, item, int(found)}, int(text.size())};
        }
    }
    return std::nullopt;
}

QRectF HitRectangle(const PreparedReport& report, const TextHit& hit, TextMeasurer& measurer)
{
    const auto& text =
        std::get<DrawnText>(report.pages.at(std::size_t(hit.at.page)).items.at(std::size_t(hit.at.item)));
    // Both ends use the boundary before a character, so right falls just after the hit's last
    // character.
    const double left = CharacterX(text, hit.at.character, measurer);
    const double right = CharacterX(text, hit.at.character + hit.length, measurer);
    return QRectF(left, text.top, right - left, text.height);
}

}  // namespace tovrin::report
