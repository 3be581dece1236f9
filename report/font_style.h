#pragma once

namespace tovrin::report {

// A report font: always Arial, black; the size in points and the style vary.
struct FontStyle {
    double points = 10.0;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const FontStyle&, const FontStyle&) = default;
    friend auto operator<=>(const FontStyle&, const FontStyle&) = default;
};

}  // namespace tovrin::report
