#pragma once

#include "report/display_list.h"
#include "report/text_measurer.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace tovrin::report {

// A place in the prepared pages' text: a printed line (display item) and a character in it.
struct TextPosition {
    int page = 0;
    int item = 0;
    int character = 0;

    friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

struct TextHit {
    TextPosition at;
    int length = 0;

    friend bool operator==(const TextHit&, const TextHit&) = default;
};

// The first occurrence of `text` at or after `from`, page by page, line by line.
std::optional<TextHit> FindText(const PreparedReport& report, const QString& text, Qt::CaseSensitivity sensitivity,
                                TextPosition from);

// The hit's rectangle on its page, in layout units.
QRectF HitRectangle(const PreparedReport& report, const TextHit& hit, TextMeasurer& measurer);

}  // namespace tovrin::report
