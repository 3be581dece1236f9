#pragma once

#include "report/font_style.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <variant>

namespace tovrin::report {

enum class HorizontalAlignment { Left, Right, Centre, Justified };
enum class VerticalAlignment { Top, Middle, Bottom };

// A rectangle of text: stored lines that may hold [expressions], wrapped to the width unless
// auto width is set. Geometry in layout units from the sheet's corner.
struct TextObject {
    QString name;
    QRectF rect;
    FontStyle font;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool framed = false;      // all four sides, 1 unit
    QStringList lines;        // stored lines; an empty list is an object without text
    bool autoWidth = false;   // one line per stored line, width follows the text
    bool zeroHidden = false;  // an expression whose value is the number 0 prints nothing
    QString label;            // what the form calls the value, for warnings; empty for fixed text
};

// An outline, 1 unit wide, no fill.
struct RectangleObject {
    QString name;
    QRectF rect;
};

// A horizontal line from (x, y) to (x + length, y).
struct LineObject {
    QString name;
    double x = 0;
    double y = 0;
    double length = 0;
    double width = 1;
};

using TemplateObject = std::variant<TextObject, RectangleObject, LineObject>;

}  // namespace tovrin::report
