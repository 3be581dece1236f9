#pragma once

#include "preview/preview_settings.h"

#include <QRect>
#include <QSize>
#include <QSizeF>

#include <vector>

namespace tovrin::preview {

// Where the preview puts its pages, in pixels of the page area before scrolling.
struct PageLayout {
    double factor = 1.0;       // pixels per layout unit
    std::vector<QRect> pages;  // one per page
    int horizontalRange = 0;   // 0: nothing to scroll
    int verticalRange = 0;
};

// Pages at their size times the factor, in rows from the top-left corner with 10 pixels
// around and between them; a single column is centred, but for the two-pages mode. The fitting modes compute the
// factor from the page `current` (0-based); the percentage mode uses `percentFactor`.
PageLayout LayOutPages(const std::vector<QSizeF>& pageSizes, QSize area, ZoomMode mode, double percentFactor,
                       int current);

}  // namespace tovrin::preview
