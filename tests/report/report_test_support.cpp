/*
 * Shared report-test helpers: a one-page template, a page's drawn texts with their printed words,
 * and a key click wrapped in window reactivation, because no window manager restores focus
 * offscreen.
 */
#include "tests/report/report_test_support.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tovrin::test {

using namespace report;

ReportTemplate TemplateOf(std::vector<TemplateObject> objects)
{
    ReportTemplate result;
    result.name = "frTest";
    // The page is a fixed 757 by 1071, and the name frTest is the document name that error texts
    // are checked against.
    result.pageSize = QSizeF(757, 1071);
    result.objects = std::move(objects);
    return result;
}

std::vector<DrawnText> TextsOf(const PreparedPage& page)
{
    std::vector<DrawnText> texts;
    for (const DisplayItem& item : page.items) {
        if (const auto* text = std::get_if<DrawnText>(&item))
            texts.push_back(*text);
    }
    return texts;
}

QString Joined(const DrawnText& text)
{
    QStringList parts;
    for (const TextSegment& segment : text.segments)
        parts << text.text.mid(segment.start, segment.length);
    return parts.join(' ');
}

namespace {
void Reactivate(QWidget* window)
{
    // Only a visible window that is not active is reactivated, and the wait must succeed.
    if (!window->isActiveWindow() && window->isVisible()) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
}
}  // namespace

void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    Reactivate(window);
    QTest::keyClick(window, Qt::Key(key), modifiers);
    Reactivate(window);
}

}  // namespace tovrin::test
