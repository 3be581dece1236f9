#pragma once

#include "report/font_style.h"

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <variant>
#include <vector>

namespace tovrin::report {

// A piece of a printed line drawn at its own x; a justified line has one per word.
struct TextSegment {
    int start = 0;  // first character in the line's text
    int length = 0;
    double x = 0;  // left edge, layout units

    friend bool operator==(const TextSegment&, const TextSegment&) = default;
};

// One printed line of text. `top` and `height` bound the line (for search highlighting).
struct DrawnText {
    QString text;
    FontStyle font;
    double top = 0;
    double height = 0;
    double baseline = 0;
    std::vector<TextSegment> segments;

    friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

struct DrawnLine {
    QLineF line;
    double width = 1;

    friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

// An outline centred on the rectangle's edges.
struct DrawnRectangle {
    QRectF rect;
    double width = 1;

    friend bool operator==(const DrawnRectangle&, const DrawnRectangle&) = default;
};

using DisplayItem = std::variant<DrawnText, DrawnLine, DrawnRectangle>;

// A laid-out page in layout units from the sheet's corner; painted on any device and
// searched by the preview.
struct PreparedPage {
    QSizeF size;
    std::vector<DisplayItem> items;

    friend bool operator==(const PreparedPage&, const PreparedPage&) = default;
};

struct PreparedReport {
    std::vector<PreparedPage> pages;

    friend bool operator==(const PreparedReport&, const PreparedReport&) = default;
};

}  // namespace tovrin::report
