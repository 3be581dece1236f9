#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace tovrin::test {

// A set of fonts a desktop may paint the windows with. The families are asked of fontconfig,
// which gives the nearest installed one when a family is missing; the checks below measure with
// the font actually painted, whichever it is.
struct FontSet {
    std::string name;
    QString family;
    int pointSize;
};
// Liberation (what the program installs with) and the usual desktop fonts, at their usual sizes.
const std::vector<FontSet>& DesktopFontSets();
void PrintTo(const FontSet& fonts, std::ostream* os);

// Makes `fonts` the application's font while it lives.
class ApplicationFont {
public:
    explicit ApplicationFont(const FontSet& fonts);
    ~ApplicationFont();
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont before_;
};

// Whether all of `text` can be read in `label` as it is laid out now: each line, laid out in the
// label's font, fits its visible rectangle inside `window`, and every word of `text` (runs
// without blanks) stands whole on one line unless it is too wide for any.
testing::AssertionResult ShowsWholeText(const QLabel* label, const QString& text, const QWidget* window);

// The same for a message box of the program: its text and its reason, and the box on its screen.
testing::AssertionResult ShowsWholeText(const QWidget* messageBox);

}  // namespace tovrin::test
