/*
 * Computes where the preview's pages go. The scale factor comes from the zoom mode, measured on
 * the current page for the fitting modes. Pages are scaled, then packed into rows with 10-pixel
 * gaps; a single column is centred, and the scroll ranges are taken from the far edges.
 */
#include "preview/page_layout.h"

#include <algorithm>
#include <cmath>

namespace tovrin::preview {

namespace {

constexpr int kGap = 10;
// An area squeezed below the margins would give a zero or negative fit.
constexpr double kSmallestFit = 0.01;

// Example: a PageWidth area 820 wide with a page 800 wide gives (820−20)/800 = 1.0. TwoPages fits
// two widths and three gaps: (area−30)/(2·w).
double FittingFactor(const std::vector<QSizeF>& pageSizes, QSize area, ZoomMode mode, double percentFactor, int current)
{
    if (pageSizes.empty())
        return percentFactor;
    // An out-of-range current page is clamped, so −1 measures page 0 and a too-large index
    // measures the last page.
    const QSizeF page = pageSizes[std::size_t(std::clamp(current, 0, int(pageSizes.size()) - 1))];
    switch (mode) {
    case ZoomMode::Percent:
        return percentFactor;
    case ZoomMode::PageWidth:
        return (area.width() - 2 * kGap) / page.width();
    case ZoomMode::WholePage:
        return (area.height() - 2 * kGap) / page.height();
    case ZoomMode::TwoPages:
        return (area.width() - 3 * kGap) / (2 * page.width());
    }
    return percentFactor;
}

}  // namespace

PageLayout LayOutPages(const std::vector<QSizeF>& pageSizes, QSize area, ZoomMode mode, double percentFactor,
                       int current)
{
    PageLayout layout;
    // The percentage factor is taken as given. Only fitted factors are kept at or above
    // kSmallestFit.
    layout.factor = mode == ZoomMode::Percent
        ? percentFactor
        : std::max(kSmallestFit, FittingFactor(pageSizes, area, mode, percentFactor, current));
    std::vector<QSize> sizes;
    sizes.reserve(pageSizes.size());
    for (const QSizeF& size : pageSizes)
        sizes.emplace_back(int(std::lround(size.width() * layout.factor)),
                           int(std::lround(size.height() * layout.factor)));

    // Rows: as many pages as fit the width (at least one), or exactly one or two.
    int y = kGap;
    bool singleColumn = true;
    // In the other modes, a row takes pages while a gap, the page and a trailing gap still fit.
    // Example: area 1000 and pages 300 wide give right edges 310, 620 and 930; a fourth page would
    // need 1250, so three pages go in each row. WholePage always puts one page in a row.
    for (std::size_t first = 0; first < sizes.size();) {
        std::size_t end = first + 1;
        if (mode == ZoomMode::TwoPages) {
            end = std::min(first + 2, sizes.size());
        } else if (mode != ZoomMode::WholePage) {
            int right = kGap + sizes[first].width();
            while (end < sizes.size() && right + kGap + sizes[end].width() + kGap <= area.width())
                right += kGap + sizes[end++].width();
        }
        singleColumn = singleColumn && end - first == 1;
        int x = kGap, rowHeight = 0;
        for (std::size_t i = first; i < end; ++i) {
            layout.pages.emplace_back(QPoint(x, y), sizes[i]);
            x += sizes[i].width() + kGap;
            rowHeight = std::max(rowHeight, sizes[i].height());
        }
        y += rowHeight + kGap;
        first = end;
    }
    // Two pages a row keep the room of two: a page alone in its row stays at the left.
    if (singleColumn && mode != ZoomMode::TwoPages) {
        for (QRect& page : layout.pages)
            page.moveLeft(std::max(kGap, (area.width() - page.width()) / 2));
    }

    int right = 0, bottom = 0;
    for (const QRect& page : layout.pages) {
        right = std::max(right, page.x() + page.width());
        bottom = std::max(bottom, page.y() + page.height());
    }
    // The range includes one more gap past the far edge. Example: bottom 2500 in an area 800 high
    // gives 1710.
    layout.horizontalRange = right > area.width() ? right - area.width() + kGap : 0;
    layout.verticalRange = bottom > area.height() ? bottom - area.height() + kGap : 0;
    return layout;
}

}  // namespace tovrin::preview
