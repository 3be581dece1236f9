#pragma once

#include <tuple>

namespace tovrin::report {

// A report font: always Arial, black; the size in points and the style vary.
struct FontStyle {
    double points = 10.0;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const FontStyle&, const FontStyle&) = default;
    // Orders the measurer's cache. Written out: moc cannot parse <compare>.
    friend bool operator<(const FontStyle& a, const FontStyle& b)
    {
        return std::tie(a.points, a.bold, a.underline) < std::tie(b.points, b.bold, b.underline);
    }
};

}  // namespace tovrin::report
