#pragma once

#include "report/display_list.h"
#include "report/field_reader.h"
#include "report/report_template.h"
#include "report/variable_store.h"

#include <QString>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

namespace tovrin::test {

// The company record of the samples, as the table gives it after translation (UTF-8 here).
const std::map<QString, QString>& SampleCompany();
// Reads SampleCompany() as the component AdsFirma.
report::FieldReader SampleFields();
// The variables as a converted file with quarter code 3 would set them.
report::VariableStore SampleVariables();
// The АДВ-6-1 page built from the samples.
report::PreparedReport SampleAdv61();

// A template of one page holding the given objects.
report::ReportTemplate TemplateOf(std::vector<report::TemplateObject> objects);

// The printed lines of a page, in drawing order.
std::vector<report::DrawnText> TextsOf(const report::PreparedPage& page);
// The text of a printed line, words of justified lines joined as printed.
QString Joined(const report::DrawnText& text);

// Clicks a key in a shown window, which is made active before and after, as a window
// manager would make it once a modal dialog has closed (offscreen there is none).
void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = {});

// A converted record file whose line 3 has `fields` (number -> bytes, code page 866) and
// whose line 4 has field 3 `count`.
std::string ConvertedFile(const std::map<int, std::string>& fields, const std::string& count);

}  // namespace tovrin::test

// Readable test failure messages.
#include <QPoint>
#include <ostream>
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }
