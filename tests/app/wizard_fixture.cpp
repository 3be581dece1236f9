#include "tests/app/wizard_fixture.h"

#include "app/chooser_box.h"
#include "tests/support/record_files.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>

#include <filesystem>

namespace tovrin::test {

namespace {
// An individual record with `fields` fields, the amounts at `at` and `at` + 1.
std::string Individual(int fields, int at, const std::string& first, const std::string& second)
{
    return IndividualRecord(fields, at, first, second, WithInsuranceNumber(at == 17 ? 4 : 5, Always("\"\"")));
}
}  // namespace

std::string File2000()
{
    return RecordFile({"\"ЗГЛВ\",\"02.00\",\"ВЕЛТА\",\"2.10\"", "\"ОРГН\",\"087-001-000001\",\"ООО ТЕСТ\",\"ЮЛ\"",
                       "\"ОПИС\",1,\"15.01.2001\"", "\"ПАЧК\",\"ИНДС\",1",
                       "\"ПЕРД\",\"\",\"\",\"\",\"\",\"\",\"\",0,2000", Individual(21, 17, "10.00", "0.40"),
                       "\"СТАЖ\",\"01.01.2000\""});
}

std::string File2001(const std::string& firstAmount)
{
    return RecordFile({"\"ЗГЛВ\",\"03.00\",\"ВЕЛТА\",\"3.01\"",
                       "\"ОРГН\",\"087-001-000001\",\"ООО ТЕСТ\",\"1\",\"2\",\"ЮЛ\"",
                       "\"ОПИС\",2,\"ИНДС\",\"20.01.2002\"", "\"ПАЧК\",\"ИНДС\",\"087-001-000001\",1",
                       "\"ПЕРД\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0,2001", Individual(23, 19, firstAmount, "4.02"),
                       "\"СТАЖ\",\"01.01.2001\""});
}

std::string FileSummary()
{
    return RecordFile({"\"ЗГЛВ\",\"03.00\",\"ВЕЛТА\",\"3.01\"", "\"ОРГН\",\"087-001-000001\"",
                       "\"ОПИС\",3,\"СВОД\",\"25.01.2002\"", "\"ПАЧК\",\"СВОД\",\"087-001-000001\",1",
                       "\"СВОД\",1,100.50,4.02"});
}

std::string File0400()
{
    return RecordFile({"\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\"", "\"ОРГН\",\"087-001-000001\"", "\"ОПИС\",4",
                       "\"ПАЧК\",\"ИН30\",\"087-001-000001\",1", "\"ПЕРД\""});
}

void WizardTest::SetUp()
{
    EnsureApplication();
    job.ProgramDir = program.Path();
}

void WizardTest::TearDown()
{
    // Every action gives the cursor back, whatever happened in it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

void WizardTest::Open()
{
    WizardServices services;
    services.chooseFile = [this](QWidget*, const QString& title, const std::string& start, const QString& filter) {
        fileDialogs.push_back({title, QString::fromStdString(start), filter});
        return nextFile;
    };
    services.chooseFolder = [this](QWidget*, const QString&, const std::string&) { return nextFolder; };
    services.showInventoryReport = [this](ConversionJob&, QWidget*) {
        ++reports;
        if (!reportError.empty())
            throw std::runtime_error(reportError);
    };
    wizard = std::make_unique<TCFormatForm>(job, services);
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
    ASSERT_EQ(job.Step, 4);
}

}  // namespace tovrin::test
