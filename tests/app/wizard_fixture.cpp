/*
 * Builds record files in the real pack layout for each format and runs a wizard whose file dialog,
 * folder dialog and inventory report are lambdas over the fixture's own fields. A test sets
 * nextFile or nextFolder and then clicks the browse button, so the dialog answers with that path
 * and logs its title, start and filter in fileDialogs. The report counts each call in reports and
 * throws when reportError is set. Open must run before any widget lookup, since Widget searches
 * the wizard's children and throws on a missing name.
 */
#include "tests/app/wizard_fixture.h"

#include "app/chooser_box.h"
#include "tests/support/record_files.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>

#include <filesystem>

namespace tovrin::test {

namespace {
// `line` with field `at` (numbered from 1) replaced by `value`; the real packs quote no commas.
std::string WithField(const std::string& line, int at, const std::string& value)
{
    std::size_t start = 0;
    // Each pass moves start just past the next comma, so after at-1 passes it points at field at;
    // for "a,b,c" and at 2, start becomes 2.
    for (int k = 1; k < at; ++k)
        start = line.find(',', start) + 1;
    const std::size_t end = line.find(',', start);
    // The last field has no comma after it, so then nothing follows the value; for "a,b,c", at 2
    // and value "x" the result is "a,x,c".
    return line.substr(0, start) + value + (end == std::string::npos ? "" : line.substr(end));
}
}  // namespace

std::string File2000() { return RecordFile(RealPack({"02.50", "ИНДС", 0, 2000, 1})); }

std::string File2001(const std::string& firstAmount)
{
    std::vector<std::string> lines = RealPack({"03.00", "ИНДС", 0, 2001, 1});
    // Index 4 is the fifth line, the person's record, and field 19 in it is the first amount.
    if (!firstAmount.empty())
        lines[4] = WithField(lines[4], 19, firstAmount);
    return RecordFile(lines);
}

std::string FileSummary() { return RecordFile(RealPack({"03.00", "СВОД", 0, 2001, 1})); }

std::string File0400() { return RecordFile(RealPack({"04.00", "ИН30", 0, 2002, 1})); }

void WizardTest::SetUp() { EnsureApplication(); }

void WizardTest::TearDown()
{
    // Every action gives the cursor back, whatever happened in it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

void WizardTest::Open()
{
    WizardServices services;
    // The answer is whatever nextFile holds when the wizard asks, so a test sets it before the
    // click; empty means cancelled.
    services.chooseFile = [this](QWidget*, const QString& title, const std::string& start, const QString& filter) {
        fileDialogs.push_back({title, QString::fromStdString(start), filter});
        return nextFile;
    };
    services.chooseFolder = [this](QWidget*, const QString&, const std::string&) { return nextFolder; };
    services.showInventoryReport = [this](const std::string&, const std::string&, QWidget*) {
        ++reports;
        if (!reportError.empty())
            throw std::runtime_error(reportError);
    };
    // The wizard gets the system calls only here, so a test must set calls before Open for them to
    // count.
    services.calls = calls;
    wizard = std::make_unique<TCFormatForm>(program.Path(), services);
    wizard->Start();
    wizard->show();
}

QWidget* WizardTest::Widget(const char* name) const
{
    auto* widget = wizard->findChild<QWidget*>(QLatin1String(name));
    if (!widget)
        throw std::logic_error(std::string("no widget ") + name);
    return widget;
}

QString WizardTest::Text(const char* name) const
{
    QWidget* widget = Widget(name);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return qobject_cast<ChooserBox*>(widget)->text();
}

void WizardTest::Click(const char* name) const { qobject_cast<QAbstractButton*>(Widget(name))->click(); }

void WizardTest::ChooseFile(const std::string& path)
{
    nextFile = path;
    // Both choosers use the one BObzor button, so the step shown decides which service answers:
    // ChooseFile belongs in step 2, ChooseFolder in step 3.
    Click("BObzor");
}

void WizardTest::ChooseFolder(const std::string& path)
{
    nextFolder = path;
    Click("BObzor");
}

std::string WizardTest::OutFolder() const
{
    const std::string folder = data.Path() + "out";
    // create_directories does nothing for an existing folder, so calling this twice gives the same
    // folder.
    std::filesystem::create_directories(folder);
    return folder;
}

void WizardTest::GoToStep4(const std::string& source, const std::string& folder)
{
    Click("BForward");
    ChooseFile(source);
    Click("BForward");
    ChooseFolder(folder);
    Click("BForward");
    // A failing ASSERT returns only from this helper, so the calling test goes on unless it checks
    // the step itself.
    ASSERT_EQ(Step(), 4);
}

}  // namespace tovrin::test
