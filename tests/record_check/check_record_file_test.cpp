/*
 * Tests the record-file checker. Each test builds a clean pack with RealPack, breaks it in its
 * lines or its bytes, and checks the result with CheckLines or CheckBytes. Findings are then
 * compared by line, field or column, severity and a fragment of their text. Every field fault and
 * byte fault is also passed to ExpectSameInParts, so that a file read in two parts gives the same
 * findings as one read whole. Further tests cover a line too long to read, the limit on findings
 * shown per kind, and paths that are not regular files.
 */
#include "record_check/check_record_file.h"
#include "record_text/text_encoding.h"
#include "tests/record_check/pack_edit.h"
#include "tests/record_check/parts_compare.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tovrin {
namespace {

using record_check::CheckRecordFile;
using record_check::CheckReport;
using record_check::Finding;
using record_check::FindingKind;
using record_check::Severity;
using test::CheckBytes;
using test::CheckLines;
using test::ColumnOf;
using test::Describe;
using test::Expected;
using test::Lines;
using test::RealPack;
using test::RealPackOptions;
using test::SetField;
using test::Split;

// Clean packs across versions 04.00, 03.00, 02.50 and 02.40, several kinds, period codes and
// years, with one to four records each. An empty Describe() means no findings at all.
TEST(CheckRecordFile, CleanPacksOfEveryVersionAndKindSayNothing)
{
    const std::vector<RealPackOptions> packs = {
        {"04.00", "ИН30", 0, 2002, 3}, {"04.00", "ИН30", 3, 2002, 2}, {"04.00", "ИН30", 8, 2003, 1},
        {"04.00", "ИН20", 9, 2002, 3}, {"04.00", "ИН41", 0, 2002, 2}, {"04.00", "СВОД", 1, 2002, 4},
        {"03.00", "ИНДС", 0, 2001, 3}, {"02.50", "ИНДС", 0, 2000, 3}, {"02.40", "ИНДС", 2, 2000, 2},
        {"03.00", "СВОД", 0, 2001, 2},
    };
    for (const RealPackOptions& options : packs) {
        const CheckReport report = CheckLines(RealPack(options));
        // The message names the pack so that a failing row of the table can be told apart from the
        // others.
        EXPECT_EQ(Describe(report), "") << options.version << " " << options.kind << " " << options.periodCode;
        EXPECT_EQ(report.Errors() + report.Warnings(), 0);
    }
}

// One field-level fault. fault edits the clean lines in place, and expected lists every finding it
// must cause.
struct FaultCase {
    std::string name;
    RealPackOptions options;
    std::function<void(Lines&)> fault;
    std::vector<Expected> expected;
};

// Short aliases that keep the rows of the fault table on one line each.
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

// A 04.00 pack of two ИН30 records for the first quarter: lines 1-4 the head; 5 the first
// record, 6-8 its НЧСЛ (months 1-3), 9 and 10 its work lines (the second with one sub-line,
// 11); 12 the second record, 13-15 its НЧСЛ, 16 its work line.
const RealPackOptions kQuarter{"04.00", "ИН30", 5, 2002, 2};

std::vector<FaultCase> Faults()
{
    // Builds an edit that adds one line at the end of the pack.
    const auto append = [](std::string line) { return [line](Lines& l) { l.push_back(line); }; };
    // Builds an edit that replaces field k of line n with value, quotes included, as they must
    // appear in the file.
    const auto set = [](int n, int k, std::string value) {
        return [n, k, value](Lines& l) { SetField(l, n, k, value); };
    };
    return {
        {"PackTotalOffByTenRoubles",
         kQuarter,
         set(3, 15, "60914.62"),
         {{3, 15, E, "60914.62, а сумма по записям пачки 60904.62 (расхождение 10.00)"}}},
        {"PackTotalOffByHalfARouble",
         kQuarter,
         set(3, 16, "999.50"),
         {{3, 16, W, "(расхождение 0.50); фонд допускает"}}},
        {"RecordAmountAgainstItsEarningsLines",
         kQuarter,
         set(6, 3, "10102.51"),
         {{5, 18, E, "30301.56, а сумма по строкам НЧСЛ записи 30303.56 (расхождение 2.00)"}}},
        {"ContributionsTotalOfAnИН30Pack", kQuarter, set(3, 17, "5.00"), {{3, 17, E, "сумма по записям пачки 0.00"}}},
        {"PackTypeCount", kQuarter, set(4, 3, "3"), {{4, 3, E, "3, а записей «ИН30» в пачке 2"}}},
        {"EarningsLineCount", kQuarter, set(5, 21, "4"), {{5, 21, E, "4, а строк НЧСЛ под записью 3"}}},
        {"WorkLineCount", kQuarter, set(5, 22, "1"), {{5, 22, E, "1, а строк стажа под записью 2"}}},
        {"SubLineCount", kQuarter, set(10, 17, "2"), {{10, 17, E, "2, а льготных строк за ней 1"}}},
        {"DocumentNumbers", kQuarter, set(12, 2, "1"), {{12, 2, E, "по порядку нужен 2"}}},
        {"InsuranceControlNumber",
         kQuarter,
         [](Lines& l) { SetField(l, 12, 4, "\"" + test::RealPackInsured(2).substr(0, 12) + "00\""); },
         {{12, 4, E, "контрольное число 00, а по первым девяти цифрам должно быть"}}},
        // Without quotes: the form is wrong, and the control number is read from the number itself.
        {"InsuranceControlNumberWithoutQuotes",
         kQuarter,
         [](Lines& l) { SetField(l, 12, 4, test::RealPackInsured(2).substr(0, 12) + "00"); },
         {{12, 4, E, "нужен страховой номер вида"}, {12, 4, E, "контрольное число 00, а по первым"}}},
        // The rule the conversion's warnings use: such a number cannot be right.
        {"InsuranceNumberOfZeros", kQuarter, set(12, 4, "\"000-000-000 00\""), {{12, 4, W, "из одних нулей"}}},
        {"InsuranceNumberShape", kQuarter, set(12, 4, "\"112-233-10\""), {{12, 4, E, "нужен страховой номер"}}},
        {"InsuranceNumberMissing", kQuarter, set(12, 4, "\"\""), {{12, 4, E, "страховой номер обязателен"}}},
        {"InsuranceNumberTwice",
         kQuarter,
         [](Lines& l) { SetField(l, 12, 4, "\"" + test::RealPackInsured(1) + "\""); },
         {{12, 4, W, "уже встречался"}}},
        {"DateThatDoesNotExist", kQuarter, set(5, 20, "\"29.02.2003\""), {{5, 20, E, "«29.02.2003» — такой даты нет"}}},
        {"DateWithoutQuotes", kQuarter, set(5, 20, "15.01.2003"), {{5, 20, E, "нужна дата «ДД.ММ.ГГГГ» в кавычках"}}},
        {"AmountInQuotes", kQuarter, set(5, 19, "\"500.00\""), {{5, 19, E, "сумма в кавычках"}}},
        {"AmountWithThreeDecimals", kQuarter, set(6, 4, "500.001"), {{6, 4, E, "нужна сумма вида 1234.56"}}},
        {"CommaInAnAmountAddsAField", kQuarter, set(5, 19, "500,00"), {{5, 0, E, "полей 23, а нужно 22"}}},
        {"NumberInQuotes", kQuarter, set(5, 21, "\"3\""), {{5, 21, E, "без кавычек, а оно в кавычках"}}},
        {"NoSurnameNorName",
         kQuarter,
         [](Lines& l) {
             // Surname and name are both emptied, and a single finding on field 5 is expected for
             // the pair.
             SetField(l, 5, 5, "\"\"");
             SetField(l, 5, 6, "\"\"");
         },
         {{5, 5, E, "фамилия и имя"}}},
        {"UnknownFormType", kQuarter, set(5, 3, "\"ИСХ\""), {{5, 3, E, "допустимо одно из: «ИСХД», «КОРР»"}}},
        {"CategoryMissing", kQuarter, set(5, 13, "\"\""), {{5, 13, E, "пусто, а значение обязательно"}}},
        {"Currency", kQuarter, set(5, 15, "\"USD\""), {{5, 15, E, "допустимо только «РУБ»"}}},
        {"InnCheckDigit", kQuarter, set(2, 4, "7707083894"), {{2, 4, E, "неверное контрольное число"}}},
        {"KppShape", kQuarter, set(2, 5, "77010100"), {{2, 5, E, "КПП состоит из 9 знаков"}}},
        {"InnMissing", kQuarter, set(2, 4, "0"), {{2, 4, E, "реквизит не задан"}}},
        {"RegistrationNumberShape", kQuarter, set(2, 3, "\"060-055\""), {{2, 3, W, "3-3-6 цифр"}}},
        {"InsurerLineKind", kQuarter, set(2, 1, "\"ОРГН\""), {{2, 0, E, "«ОРГН», а нужна строка «РБТД»"}}},
        {"PackInventoryKind", kQuarter, set(3, 3, "\"ОПИС\""), {{3, 3, E, "допустимо только «ОПИСЬ»"}}},
        {"PackAlwaysOne", kQuarter, set(3, 6, "2"), {{3, 6, W, "здесь всегда «1»"}}},
        {"UnknownPackKind", kQuarter, set(4, 2, "\"ИН99\""), {{4, 2, E, "допустимо одно из"}}},
        {"UnknownVersion", kQuarter, set(1, 2, "\"05.00\""), {{1, 2, E, "проверяются версии 04.00, 03.xx и 02.xx"}}},
        {"SecondPack",
         kQuarter,
         append("\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\""),
         {{17, 0, E, "второй заголовок «ЗГЛВ»"}}},
        {"LineOfNoKindOfThePack",
         kQuarter,
         append("\"ОРГН\",1"),
         {{17, 0, E, "строка вида «ОРГН» не относится к пачке «ИН30»"}}},
        {"RecordOfAnotherKind", kQuarter, append("\"ИН20\",3"), {{17, 0, E, "запись «ИН20» в пачке «ИН30»"}}},
        {"SummaryLineUnderARecord",
         kQuarter,
         append("\"ОБЩС\",1,10,1.00,0.00,\"1\",0.00,0.00"),
         {{17, 0, E, "строка «ОБЩС» не бывает под записью «ИН30»"}}},
        {"EarningsBeforeTheFirstRecord",
         kQuarter,
         [](Lines& l) { l.insert(l.begin() + 4, "\"НЧСЛ\",1,1.00,0.00"); },
         {{5, 0, E, "до первой записи пачки"}}},
        {"EarningsAfterWorkLines", kQuarter, [](Lines& l) { std::swap(l[7], l[8]); }, {{9, 0, E, "после строк стажа"}}},
        {"EmptyLineInThePack", kQuarter, [](Lines& l) { l.insert(l.begin() + 11, ""); }, {{12, 0, E, "пустая строка"}}},
        {"EarningsLineFieldCount", kQuarter, [](Lines& l) { l[5] += ",0"; }, {{6, 0, E, "полей 5, а нужно 4"}}},
        {"MonthTwice", kQuarter, set(7, 2, "1"), {{7, 2, W, "месяц 1 уже был"}}},
        {"MonthOutOfRange", kQuarter, set(7, 2, "13"), {{7, 2, E, "нужен месяц от 1 до 12"}}},
        {"MonthOutsideThePeriod", kQuarter, set(8, 2, "4"), {{8, 2, W, "вне отчётного периода записи (месяцы 1–3)"}}},
        {"WorkStartAfterItsEnd",
         kQuarter,
         set(9, 3, "\"29.01.2002\""),
         {{9, 3, E, "29.01.2002 — позже конца периода 28.01.2002"}}},
        {"WorkOutsideThePeriod",
         kQuarter,
         set(16, 4, "\"30.04.2002\""),
         {{16, 4, E, "выходит за отчётный период записи 01.01.2002–31.03.2002"}}},
        {"WorkPeriodsOverlap", kQuarter, set(10, 3, "\"15.01.2002\""), {{10, 3, E, "пересекается с предыдущим"}}},
        {"WorkNumbersNotAscending", kQuarter, set(10, 2, "1"), {{10, 2, W, "номера периодов идут по возрастанию"}}},
        {"RecordPeriodDiffersFromThePack",
         kQuarter,
         set(3, 13, "0"),
         {{5, 8, W, "код 5, год 2002, а в строке 3 (ПАЧК): код 0"}, {12, 8, W, "код 5, год 2002"}}},
        {"PackYear",
         kQuarter,
         [](Lines& l) {
             // The pack and both records get the same year, so they still agree with each other.
             // Only the three year errors are expected.
             SetField(l, 3, 14, "1899");
             SetField(l, 5, 9, "1899");
             SetField(l, 12, 9, "1899");
         },
         {{3, 14, E, "нужен год от 1990"}, {5, 9, E, "нужен год от 1990"}, {12, 9, E, "нужен год от 1990"}}},
        {"HeadTooShort", kQuarter, [](Lines& l) { l.resize(2); }, {{2, 0, E, "в файле 2 строки, а заголовок пачки"}}},
        {"NotAHead", kQuarter, set(1, 1, "\"ЗАГЛ\""), {{1, 0, E, "«ЗАГЛ», а нужен заголовок «ЗГЛВ»"}}},
        {"SubkindOf2001Record",
         {"03.00", "ИНДС", 0, 2001, 2},
         set(5, 2, "\"ИС31\""),
         {{5, 2, E, "допустимо только «ИС30»"}}},
        {"Older2000AmountAgainstEarnings",
         {"02.50", "ИНДС", 0, 2000, 1},
         set(5, 17, "1.00"),
         {{5, 17, E, "сумма по строкам НЧСЛ записи"}}},
        {"WorkLinesOf0240UnderAConvertedRecord",
         {"04.00", "ИН20", 0, 2002, 1},
         [](Lines& l) {
             // Every line is rewritten in the 02.40 form. The record's two work lines of 16 fields
             // then draw a single warning.
             for (auto& line : l)
                 line = test::Line0240(line);
         },
         {{18, 0, W, "2 строки «СТАЖ» из 16 полей, как в формате 02.40"}}},
        {"SummaryEarningsAgainstItsMonths",
         {"04.00", "СВОД", 0, 2002, 3},
         set(5, 10, "1.00"),
         {{5, 10, E, "сумма по строкам ОБЩС"}}},
        {"SummaryLineCount",
         {"04.00", "СВОД", 0, 2002, 3},
         set(5, 15, "11"),
         {{5, 15, E, "11, а строк ОБЩС под записью 12"}}},
        {"ContributionsTotalOfAnИН41Pack",
         {"04.00", "ИН41", 0, 2002, 2},
         set(3, 17, "1.00"),
         {{3, 17, E, "сумма по записям пачки"}}},
        {"DataYearOfAnИН41Pack", {"04.00", "ИН41", 0, 2002, 1}, set(3, 7, "2003"), {{5, 7, W, "год данных 2003"}}},
        {"DataYearOfAnИН30Pack", kQuarter, set(3, 7, "2002"), {{3, 7, W, "здесь пишут 0"}}},
    };
}

// The fault table runs twice: once checked whole, and once read in two parts.
class CheckFault : public testing::TestWithParam<FaultCase> { };

// Lines are passed along with the report so that ExpectFindings can compare findings with the
// edited pack.
TEST_P(CheckFault, IsFoundOnItsLineAndFieldWithItsSeverity)
{
    const FaultCase& c = GetParam();
    Lines lines = RealPack(c.options);
    c.fault(lines);
    ExpectFindings(CheckLines(lines), lines, c.expected);
}

// Read in two parts at once (as a large file is), every fault is found as in one.
TEST_P(CheckFault, IsFoundAlikeWhenTheFileIsReadInTwoParts)
{
    // The edited lines are encoded into file bytes before being split into two parts.
    const FaultCase& c = GetParam();
    Lines lines = RealPack(c.options);
    c.fault(lines);
    test::ExpectSameInParts(test::RecordFile(lines), c.name);
}

// gtest accepts only letters, digits and underscores in test names, so every other character is
// dropped. For example, "ContributionsTotalOfAnИН30Pack" becomes "ContributionsTotalOfAn30Pack",
// because the bytes of ИН are not ASCII.
INSTANTIATE_TEST_SUITE_P(Faults, CheckFault, testing::ValuesIn(Faults()),
                         [](const testing::TestParamInfo<FaultCase>& param) {
                             std::string name;
                             for (const char c : param.param.name)
                                 if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                                     name += c;
                             return name;
                         });

// Faults in the bytes of the file rather than in its fields: a clean pack with bytes changed.
struct ByteFault {
    std::string name;
    // Builds the faulty bytes from the clean file's bytes.
    std::function<std::string(const std::string&)> fault;  // from the clean file's bytes
    // Expected line and byte column of the first finding shown.
    long long line;
    int column;
    Severity level;
    std::string fragment;  // of the first finding
};

// Only the first occurrence is replaced. If from is absent the text comes back unchanged, so that
// case would check the clean file and fail the assertion that findings exist.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(CheckRecordFile, FaultsInTheBytesOfTheFile)
{
    // The clean file keeps its text in code page 866, so the surname is searched for in that
    // encoding.
    const std::string surname = test::Cp866("ИВАНОВ");
    const std::string record5 = RealPack(kQuarter)[4];  // UTF-8
    // Byte 26 ends what is read. "\"ИН30\",3\r\n" is 10 bytes in code page 866, and 9 bytes follow
    // a byte 26 placed first, which the two messages count.
    const std::vector<ByteFault> cases = {
        {"lone LF",
         [&](const std::string& b) { return Replace(b, surname, test::Cp866("ИВА") + "\n" + test::Cp866("НОВ")); }, 5,
         38, E, "перевод строки (LF) без CR"},
        {"tab",
         [&](const std::string& b) { return Replace(b, surname, test::Cp866("ИВА") + "\t" + test::Cp866("НОВ")); }, 5,
         34, E, "поле 5 (фамилия): «ИВА\tНОВ» — управляющий байт 9"},
        {"byte 26 inside", [](const std::string& b) { return b + "\x1a" + test::Cp866("\"ИН30\",3\r\n"); }, 17, 1, E,
         "ещё 10 байт после него не будут прочитаны"},
        {"byte 26 first", [](const std::string& b) { return "\x1a" + b.substr(0, 9); }, 1, 1, E,
         "ещё 9 байт после него не будут прочитаны"},
        {"CR alone", [](const std::string& b) { return Replace(b, "\r\n", "\r"); }, 1, 30, E, "CR без LF"},
        {"no line end at the end", [](const std::string& b) { return b.substr(0, b.size() - 2); }, 16, 61, W,
         "без конца строки CR LF"},
        {"UTF-8", [&](const std::string& b) { return Replace(b, test::Cp866(record5), record5); }, 5, 1, E,
         "строка в кодировке UTF-8"},
        {"UTF-8 mark", [](const std::string& b) { return "\xEF\xBB\xBF" + b; }, 1, 1, E, "меткой UTF-8"},
        {"1251", [&](const std::string& b) { return Replace(b, test::Cp866(record5), Utf8ToCp1251(record5)); }, 5, 1, E,
         "строка в кодировке 1251"},
        {"UTF-16", [](const std::string& b) { return std::string("\xFF\xFE\"\0", 4) + b; }, 1, 1, E,
         "файл в кодировке UTF-16"},
    };
    const std::string clean = test::RecordFile(RealPack(kQuarter));
    // The clean file must give no findings, so any finding below comes from the fault alone.
    ASSERT_EQ(Describe(CheckBytes(clean)), "");
    for (const ByteFault& c : cases) {
        const CheckReport report = CheckBytes(c.fault(clean));
        ASSERT_FALSE(report.Shown().empty()) << c.name;
        const Finding& f = report.Shown().front();
        EXPECT_EQ(f.Line, c.line) << c.name << "\n" << Describe(report);
        EXPECT_EQ(f.Column, c.column) << c.name << "\n" << Describe(report);
        EXPECT_EQ(f.Level, c.level) << c.name;
        EXPECT_NE(f.Text.find(c.fragment), std::string::npos) << c.name << "\n" << Describe(report);
        // The fault is rebuilt from the same clean bytes, so the same file is also checked in two
        // parts.
        test::ExpectSameInParts(c.fault(clean), c.name);
    }
}

TEST(CheckRecordFile, ALineLongerThanTheReaderHoldsIsOneFinding)
{
    Lines lines = RealPack(kQuarter);
    lines.push_back(std::string(1536 * 1024, 'x'));
    const CheckReport report = CheckLines(lines);
    ASSERT_EQ(report.Shown().size(), 1U) << Describe(report);
    EXPECT_EQ(report.Shown()[0].Line, 17);
    EXPECT_NE(report.Shown()[0].Text.find("строка длиннее"), std::string::npos);
}

// 150 misplaced lines give 150 placement errors. All are counted, the first 100 are shown, and 150
// − 100 = 50 are unshown.
TEST(CheckRecordFile, OnlyTheFirstHundredOfAKindAreKeptAndAllAreCounted)
{
    Lines lines = RealPack(kQuarter);
    for (int i = 0; i < 150; ++i)
        lines.push_back("\"ОРГН\"," + std::to_string(i));
    const CheckReport report = CheckLines(lines);
    EXPECT_EQ(report.CountOf(FindingKind::Placement), 150);
    EXPECT_EQ(report.Errors(), 150);
    EXPECT_EQ(report.Shown().size(), 100U);
    EXPECT_EQ(report.Unshown(), 50);
}

TEST(CheckRecordFile, AFileThatIsNotARegularOneIsNotReadAndNeverHangs)
{
    const test::TempFolder folder;
    const std::string fifo = folder.Path() + "fifo00.01";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO would block on open or read, a folder cannot be read as a file, the missing file
    // fails to open, and /dev/zero never ends. Each must give an Unreadable text and no findings.
    const std::vector<std::string> paths = {fifo, folder.Path(), folder.Path() + "missing00.01", "/dev/zero"};
    for (const std::string& path : paths) {
        // The one-argument call, without options, is the form used on a single path.
        const CheckReport report = CheckRecordFile(path);
        EXPECT_FALSE(report.Unreadable.empty()) << path;
        EXPECT_TRUE(report.Shown().empty()) << path;
    }
}

}  // namespace
}  // namespace tovrin
