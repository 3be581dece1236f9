/*
 * Builds the sample inputs that the АДВ-6-1 tests share: a fixed company record served as the
 * component AdsFirma, a variable store, and the page built from both. SampleAdv61 passes
 * SampleVariables and SampleFields through an ExpressionResolver into BuildReport with the form's
 * template, so a change to any sample value changes what every page test sees. It also writes
 * converted record files in the layout the variable reader expects, and looks for a document title
 * among a PDF's raw bytes.
 */
#include "tests/adv61/adv61_test_support.h"

#include "adv61/adv61_template.h"
#include "report/expression_resolver.h"
#include "report/report_builder.h"
#include "report/text_measurer.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace tovrin::test {

using namespace report;

const std::map<QString, QString>& SampleCompany()
{
    // A function-local static is built once, so the returned reference stays valid for the whole
    // test run.
    static const std::map<QString, QString> company{
        {"REG_PF", "087-001-012345"}, {"INN", "7701234567"},         {"KOD_PRICH", "770101001"},
        {"NAME", "ООО \"Ромашка\""},  {"DOLJ", "Главный бухгалтер"}, {"DOLJ_DIR", "Генеральный директор"},
        {"FIO_DIR", "Петров П. П."},  {"SURNAME", "Иванов"},         {"NAME2", "Иван"},
        {"PATRON", "Иванович"},
    };
    return company;
}

FieldReader CompanyFields(const std::map<QString, QString>& company)
{
    // The lambda captures its own copy of the map, so the reader may outlive the caller's map. The
    // component is matched without regard to case and the field is upper-cased, so ("adsfirma",
    // "name") finds NAME; at() throws std::out_of_range for a field the map lacks. The number is
    // left empty, so every value reads as text.
    return [company](const QString& component, const QString& field) -> std::optional<ReportValue> {
        if (component.compare("AdsFirma", Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return ReportValue{company.at(field.toUpper()), std::nullopt};
    };
}

FieldReader SampleFields() { return CompanyFields(SampleCompany()); }

VariableStore SampleVariables()
{
    VariableStore variables;
    // kvart1 and kvart4 are empty while kvart2 and kvart3 hold "X", the marks that quarter code 3
    // sets.
    const std::pair<const char*, const char*> values[] = {
        {"NomPach", "123"},      {"kvart1", ""},        {"kvart2", "X"},
        {"kvart3", "X"},         {"kvart4", ""},        {"Year", "2001"},
        {"SumAll", "123456.78"}, {"SumBol", "1234.50"}, {"DateSost", "\"31\" декабря 2001 года"},
        {"KolDoc", "42"},
    };
    for (const auto& [name, value] : values)
        variables.Set(QString::fromUtf8(name), QString::fromUtf8(value));
    return variables;
}

PreparedReport SampleAdv61()
{
    const VariableStore variables = SampleVariables();
    TextMeasurer measurer;
    std::vector<ReportWarning> warnings;
    PreparedReport report =
        BuildReport(adv61::Adv61Template(), ExpressionResolver(variables, SampleFields()), measurer, warnings);
    // Any warning from the build fails the calling test, but the report is still returned.
    EXPECT_TRUE(warnings.empty());
    return report;
}

std::string ConvertedFile(const std::map<int, std::string>& fields, const std::string& count)
{
    std::string line3;
    // Fields 1 to 16 are joined by commas, and a number missing from the map leaves an empty
    // field: {2: "17"} gives one leading comma, then 17, then fourteen more commas.
    for (int k = 1; k <= 16; ++k) {
        if (k > 1)
            line3 += ',';
        if (const auto it = fields.find(k); it != fields.end())
            line3 += it->second;
    }
    return "line 1\r\nline 2\r\n" + line3 + "\r\n\"x\",\"y\"," + count + ",4\r\n";
}

bool PdfHasTitle(const std::string& path, const QString& title)
{
    // A PDF text string: UTF-16BE after a byte order mark, with ( ) and \ escaped.
    QByteArray expected("/Title (\xfe\xff");
    for (const QChar c : title) {
        // Each UTF-16 code unit is written high byte first.
        for (const char byte : {char(c.unicode() >> 8), char(c.unicode() & 0xff)}) {
            // Escaping is decided per byte, so the low byte of a non-ASCII character that equals
            // '(', ')' or '\' is escaped as well.
            if (byte == '(' || byte == ')' || byte == '\\')
                expected.append('\\');
            expected.append(byte);
        }
    }
    expected.append(')');
    // Read by the path's bytes: a name in code page 1251 would not survive a QString.
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened yields no bytes, and is_open makes that case return false.
    return file.is_open() && QByteArray::fromStdString(bytes).contains(expected);
}

}  // namespace tovrin::test
