// The form's variables from the converted file: quarter marks, the date in words, errors.
#include "adv61/date_in_words.h"
#include "adv61/inventory_variables.h"
#include "files/io_error.h"
#include "record_text/whole_number.h"
#include "report/report_error.h"
#include "tests/adv61/adv61_test_support.h"
#include "tests/report/report_test_support.h"
#include "tests/support/temp_folder.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace tovrin::adv61 {
namespace {

using namespace report;

// Each Read writes the same file path again, replacing the previous file, while variables_ keeps
// whatever earlier calls set until a test resets it.
class InventoryDataTest : public testing::Test {
protected:
    // Sets the variables from a converted file with the given fields of line 3.
    void Read(std::map<int, std::string> fields, const std::string& count = "7")
    {
        folder_.Write("out/PFR00.001", test::ConvertedFile(fields, count));
        SetInventoryVariables(folder_.Path() + "out/PFR00.001", variables_);
    }
    // Field 13 holds the quarter code and field 5 the date; the other fields are fixed.
    static std::map<int, std::string> Line3(const std::string& quarter, const std::string& date = "\"31.12.2001\"")
    {
        return {{2, "17"}, {5, date}, {13, quarter}, {14, "2001"}, {15, "1234.50"}, {16, "0.00"}};
    }
    // "<unset>" tells a variable that was never set apart from one set to an empty string.
    QString Value(const char* name) const { return variables_.Find(name).value_or("<unset>"); }

    test::TempFolder folder_;
    VariableStore variables_;
};

TEST_F(InventoryDataTest, QuarterCodeSetsTheFourMarks)
{
    const struct {
        const char* code;
        const char* marks;  // kvart1..4: X, '-' for empty, '?' for unset
    } cases[] = {
        {"0", "XXXX"}, {"1", "XXX-"}, {"2", "XX--"}, {"3", "-XX-"},  {"4", "--XX"},  {"5", "X---"},  {"6", "-X--"},
        {"7", "--X-"}, {"8", "---X"}, {"9", "-XXX"}, {"10", "????"}, {"-1", "????"}, {"+5", "X---"},
    };
    for (const auto& c : cases) {
        variables_ = VariableStore();
        Read(Line3(c.code));
        QString marks;
        for (const char* name : {"kvart1", "kvart2", "kvart3", "kvart4"}) {
            const std::optional<QString> mark = variables_.Find(name);
            // Gives one character per quarter: code 3 gives "-XX-", since kvart1 and kvart4 are
            // set but empty.
            marks += !mark ? "?" : mark->isEmpty() ? "-" : *mark;
        }
        EXPECT_EQ(marks, c.marks) << "code " << c.code;
    }
}

TEST_F(InventoryDataTest, FieldsPassUnchanged)
{
    // Quotes, blanks and trailing zeros reach the variables verbatim; only the date is rewritten,
    // "05.03.2002" becoming the day in quotes, the month word and the year followed by "года".
    Read({{2, "\"0017\""}, {5, "\"05.03.2002\""}, {13, "3"}, {14, " 2002"}, {15, "123456789.5000"}, {16, "-0.10 "}},
         "\"12\"");
    EXPECT_EQ(Value("NomPach"), "\"0017\"");
    EXPECT_EQ(Value("Year"), " 2002");
    EXPECT_EQ(Value("SumAll"), "123456789.5000");
    EXPECT_EQ(Value("SumBol"), "-0.10 ");
    EXPECT_EQ(Value("DateSost"), "\"05\" марта 2002 года");
    EXPECT_EQ(Value("KolDoc"), "\"12\"");
}

TEST_F(InventoryDataTest, NonNumericQuarterOrMonthAndUnreadableFileReachTheCaller)
{
    const struct {
        std::string quarter;
        std::string date;
        // Text that the error message must contain.
        const char* mentions;
    } cases[] = {
        {"", "\"31.12.2001\"", "Код квартала"},
        {"\"3\"", "\"31.12.2001\"", "Код квартала"},
        {" 3", "\"31.12.2001\"", "Код квартала"},
        {"3", "\"5.03.2002\"", "Месяц \"3.\""},  // a day without its leading zero
        {"3", "\"05.3.2002\"", "Месяц \"3.\""},
        {"3", "", "Месяц \"\""},
    };
    // Each case must throw ReportError naming both the bad value and the file; if Read returns
    // normally, the case is recorded as a failure.
    for (const auto& c : cases) {
        variables_ = VariableStore();
        try {
            Read(Line3(c.quarter, c.date));
            ADD_FAILURE() << "no error for " << c.quarter << " " << c.date;
        } catch (const ReportError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("PFR00.001"), std::string::npos) << error.what();
        }
    }
    // Variables set before the failure keep their values.
    EXPECT_EQ(Value("NomPach"), "17");
    // The last case fails on its empty date, after field 2 has already set NomPach but before
    // DateSost is set.
    EXPECT_EQ(Value("DateSost"), "<unset>");

    // A missing file fails with IoError, a separate type from the ReportError raised for bad
    // contents.
    EXPECT_THROW(SetInventoryVariables(folder_.Path() + "out/missing.001", variables_), IoError);
}

// The month is named as Russian dates name it ("7 января"), by the locale data that Qt carries.
TEST(DateInWordsTest, MonthWordsAndOutOfRangeMonths)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (int month = 1; month <= 12; ++month) {
        // Builds a field with a two-digit month, so month 3 gives "07.03.1999" in quotes.
        const std::string field = "\"07." + std::string(month < 10 ? "0" : "") + std::to_string(month) + ".1999\"";
        // The "d MMMM" pattern gives the day and then the month as a date names it; section(' ',
        // 1) drops the day and keeps the month word.
        const QString inDate = russian.toString(QDate(1999, month, 7), QStringLiteral("d MMMM"));
        EXPECT_EQ(DateInWords(field), QString("\"07\" %1 1999 года").arg(inDate.section(QLatin1Char(' '), 1))) << field;
    }
    const struct {
        const char* field;
        const char* words;
    } cases[] = {
        {"\"31.12.2001\"", "\"31\" декабря 2001 года"},
        {"\"31.00.2001\"", ""},
        {"\"31.13.2001\"", ""},
        {"\"31.-1.2001\"", ""},
        {"\"xx.01.yyyy\"", "\"xx\" января yyyy года"},  // day and year are not checked
        {"\"01.02.20", "\"01\" февраля 20 года"},       // a short field gives what it has
    };
    // Months 00, 13 and -1 give an empty string, while the day and year are copied without any
    // check.
    for (const auto& c : cases)
        EXPECT_EQ(DateInWords(c.field), QString::fromUtf8(c.words)) << c.field;
}

}  // namespace
}  // namespace tovrin::adv61
