#pragma once

#include "report/display_list.h"
#include "report/report_template.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace tovrin::test {

// A template of one page holding the given objects.
report::ReportTemplate TemplateOf(std::vector<report::TemplateObject> objects);

// The printed lines of a page, in drawing order.
std::vector<report::DrawnText> TextsOf(const report::PreparedPage& page);
// The text of a printed line, words of justified lines joined as printed.
QString Joined(const report::DrawnText& text);

// Clicks a key in a shown window, which is made active before and after, as a window
// manager would make it once a modal dialog has closed (offscreen there is none).
void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = {});

}  // namespace tovrin::test

// Readable test failure messages.
#include <QPoint>
#include <ostream>
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }
