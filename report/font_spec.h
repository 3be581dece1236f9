#pragma once

namespace tovrin::report {

// A report font: always Arial, black; the size in points and the style vary.
struct FontSpec {
    double points = 10.0;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
    friend auto operator<=>(const FontSpec&, const FontSpec&) = default;
};

}  // namespace tovrin::report
