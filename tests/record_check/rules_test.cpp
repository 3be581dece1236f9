/*
 * Table tests of the record check rules. Each case builds a known-good pack from RealPack options,
 * applies one fault to its lines, checks them, and expects exactly the listed findings. Findings
 * are placed at the columns of the changed lines. Faults are closures: Set replaces one field and
 * Insert adds a line, so each table row stays a single expression. Byte cases put raw bytes into
 * the file after the lines are written, which lets the test place bytes of other code pages or
 * control bytes.
 */
#include "record_text/code_pages.h"
#include "record_text/text_encoding.h"
#include "tests/record_check/pack_edit.h"
#include "tests/support/record_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// One table a rule: a clean pack, one fault, and the findings it gives on their lines.
// A namespace of its own, not an anonymous one: the test sources are built as one.
namespace tovrin::rules_test {

using record_check::Severity;
using test::Expected;
using test::Lines;
using test::RealPack;
using test::RealPackOptions;

// Short names keep each expected finding to one short row.
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

// Lines 5 and 12 the records; 6-8 and 13-15 their НЧСЛ; 9, 10 and 16 work lines, 11 the sub-line of 10.
const RealPackOptions kQuarter{"04.00", "ИН30", 5, 2002, 2};
// Lines 5 and 15 the records, 6-11 and 16-21 their НЧСЛ; 12, 13 and 22 work lines (16 fields),
// 14 the sub-line of 13 (6 fields).
const RealPackOptions k0240{"02.40", "ИНДС", 2, 2000, 2};
// Line 5 the record, 6 and 7 its work lines, 8 the sub-line of 7.
const RealPackOptions kYearly{"04.00", "ИН41", 0, 2002, 1};

struct RuleCase {
    std::string name;
    RealPackOptions options;
    // Edits the pack lines in place, using 1-based line and field numbers.
    std::function<void(Lines&)> fault;
    std::vector<Expected> expected;
};

std::function<void(Lines&)> Set(int n, int k, std::string value)
{
    // Captures by value, so the closure can run after the call has returned.
    return [n, k, value](Lines& l) { test::SetField(l, n, k, value); };
}

std::function<void(Lines&)> Insert(int before, std::string line)
{
    return [before, line](Lines& l) { l.insert(l.begin() + before - 1, line); };
}

void CheckCases(const std::vector<RuleCase>& cases)
{
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh pack for each case, so faults never add up across rows.
        Lines lines = RealPack(c.options);
        c.fault(lines);
        test::ExpectFindings(test::CheckLines(lines), lines, c.expected);
    }
}

// A field in bytes of another code page: the file's lines in 866, field `k` of line `n` put
// in as `bytes` stand.
struct ByteCase {
    std::string name;
    int n, k;
    std::string bytes;
    std::vector<Expected> expected;
};

TEST(Rules, CharactersAnotherCodePageOrControlBytesInAFieldAreAnErrorOnIt)
{
    const std::vector<ByteCase> cases = {
        {"surname in UTF-8", 5, 5, "\"ИВАНОВ\"", {{5, 5, E, "в кодировке UTF-8 (это «ИВАНОВ»)"}}},
        {"surname in 1251", 5, 5, Utf8ToCp1251("\"ИВАНОВ\""), {{5, 5, E, "в кодировке 1251 (Windows) (это «ИВАНОВ»)"}}},
        {"box drawing", 5, 10, "\"\xC8\xC2\xB0\xDF\"", {{5, 10, E, "знаки псевдографики (байты 176–223)"}}},
        {"tab in an amount", 6, 3, "101\t00.51", {{6, 3, E, "управляющий байт 9"}}},
        {"byte 127 in a text", 9, 5, "\"\x7f\"", {{9, 5, E, "управляющий байт 127"}}},
        // A line with no other letters is told as a whole.
        {"1251 in a sub-line", 11, 3, Utf8ToCp1251("\"ПРИМЕР\""), {{11, 0, E, "строка в кодировке 1251"}}},
        {"1251 in a record",
         12,
         7,
         Utf8ToCp1251("\"ПЕТРОВИЧ\""),
         {{12, 7, E, "в кодировке 1251 (Windows) (это «ПЕТРОВИЧ»)"}}},
    };
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines = RealPack(kQuarter);
        // The mark stands in for the field so the raw bytes can go in after the lines become file
        // bytes. The find below takes the first 0x01 byte, so the pack must hold no other.
        test::SetField(lines, c.n, c.k, "\x01");  // a mark, replaced in the bytes
        std::string bytes = test::RecordFile(lines);
        bytes.replace(bytes.find('\x01'), 1, c.bytes);
        const auto report = test::CheckBytes(bytes);
        // The lines now hold those bytes read as code page 866, one character each, so
        // ExpectFindings reckons the same columns the check does.
        test::SetField(lines, c.n, c.k, Cp866ToUtf8(c.bytes));  // for the columns: one byte a character
        test::ExpectFindings(report, lines, c.expected);
    }
}

TEST(Rules, CharactersNamesInLatinOrLowerCaseAreAWarning)
{
    // A hyphen, a blank, an apostrophe and a point are accepted in names, so the last row expects
    // no findings.
    CheckCases({
        {"Latin surname", kQuarter, Set(5, 5, "\"IVANOV\""), {{5, 5, W, "латинские или строчные буквы"}}},
        {"lower-case first name", kQuarter, Set(5, 6, "\"Иван\""), {{5, 6, W, "заглавными русскими буквами"}}},
        {"patronymic of ИН41", kYearly, Set(5, 6, "\"Ivanovich\""), {{5, 6, W, "латинские"}}},
        {"hyphen, blank, apostrophe, point", kQuarter, Set(5, 5, "\"Д'АРТ-ПЕТРОВ Н.\""), {}},
    });
}

TEST(Rules, Lines0240AreReadInTheirOwnLayout)
{
    CheckCases({
        {"no such date", k0240, Set(12, 3, "\"31.06.2000\""), {{12, 3, E, "такой даты нет"}}},
        {"start after end", k0240, Set(12, 3, "\"01.02.2000\""), {{12, 3, E, "позже конца периода"}}},
        {"outside the period", k0240, Set(22, 4, "\"01.07.2000\""), {{22, 4, E, "выходит за отчётный период"}}},
        {"overlapping", k0240, Set(13, 3, "\"15.01.2000\""), {{13, 3, E, "пересекается с предыдущим"}}},
        {"sub-line count", k0240, Set(12, 15, "1"), {{12, 15, E, "1, а льготных строк за ней 0"}}},
        {"a coefficient of 2", k0240, Set(13, 16, "2"), {}},
        {"territorial conditions", k0240, Set(13, 5, "\"ЮГ\""), {{13, 5, E, "«РКС», «МКС»"}}},
        {"one sub-line too many",
         k0240,
         Insert(15, "\"ЛЬГТ\",2,\"27-1\",,,\"1\""),
         {{13, 15, E, "1, а льготных строк за ней 2"}}},
    });
}

// What the conversion leaves of 02.40 work lines under a 04.00 ИН20 record.
TEST(Rules, Lines0240UnderA0400RecordAreOneShapeWarningAndTheirOtherFaults)
{
    const auto converted = [](const std::function<void(Lines&)>& more) {
        // Every line is converted first, then the extra fault is applied, so its line and field
        // numbers refer to the converted shape.
        return [more](Lines& l) {
            for (std::string& line : l)
                line = test::Line0240(line);
            more(l);
        };
    };
    const RealPackOptions in20{"04.00", "ИН20", 5, 2002, 2};
    CheckCases({
        {"clean", in20, converted([](Lines&) {}), {{9, 0, W, "3 строки «СТАЖ» из 16 полей"}}},
        {"start after end",
         in20,
         converted(Set(16, 3, "\"01.04.2002\"")),
         {{9, 0, W, "3 строки «СТАЖ»"}, {16, 3, E, "позже конца периода"}}},
    });
}

TEST(Rules, PackCodesOfYearlyPacksAreJudgedAsInTheirRecords)
{
    // The ПАЧК line of a yearly pack keeps the category at field 8, the data type at 11 and the
    // correction at 12. ПЕНС with ОТМН is accepted.
    CheckCases({
        {"no category", kYearly, Set(3, 8, "\"\""), {{3, 8, E, "пусто, а значение обязательно"}}},
        {"type of data КОРР", kYearly, Set(3, 11, "\"КОРР\""), {{3, 11, E, "допустимо одно из: «ИСХД», «ПЕНС»"}}},
        {"no type of data", kYearly, Set(3, 11, "\"\""), {{3, 11, E, "пусто"}}},
        {"correction ИСХД", kYearly, Set(3, 12, "\"ИСХД\""), {{3, 12, E, "«КОРР», «ОТМН» или пусто"}}},
        {"pension data, cancelled",
         kYearly,
         [](Lines& l) {
             test::SetField(l, 3, 11, "\"ПЕНС\"");
             test::SetField(l, 3, 12, "\"ОТМН\"");
         },
         {}},
    });
}

TEST(Rules, CountsAndWordsPointAtTheirCause)
{
    const RealPackOptions year{"04.00", "ИН30", 0, 2002, 1};     // 12 НЧСЛ lines, 6 to 17
    const RealPackOptions summary{"04.00", "СВОД", 0, 2002, 1};  // 12 ОБЩС lines, 6 to 17
    CheckCases({
        {"a thirteenth НЧСЛ",
         year,
         Insert(18, "\"НЧСЛ\",12,0.00,0.00"),
         {{5, 21, E, "12, а строк НЧСЛ под записью 13"},
          {18, 0, E, "сверх 12: под записью не больше 12 строк НЧСЛ"},
          {18, 2, W, "месяц 12 уже был"}}},
        {"a thirteenth ОБЩС",
         summary,
         Insert(18, "\"ОБЩС\",12,0,0.00,0.00,\"1\",0.00,0.00"),
         {{5, 15, E, "12, а строк ОБЩС под записью 13"}, {18, 0, E, "сверх 12"}, {18, 2, W, "месяц 12 уже был"}}},
        {"a total without НЧСЛ lines",
         kQuarter,
         [](Lines& l) {
             l.erase(l.begin() + 5, l.begin() + 8);
             test::SetField(l, 5, 21, "0");
         },
         {{5, 18, E, "30301.56, а сумма по строкам НЧСЛ записи 0.00"},
          {5, 19, E, "500.00, а сумма по строкам НЧСЛ записи 0.00"}}},
        {"period number 0", kQuarter, Set(9, 2, "0"), {{9, 2, W, "0 — периоды стажа нумеруются с 1"}}},
        {"one sub-line too many",
         kQuarter,
         Insert(12, "\"ЛЬГТ\",2,\"27-1\",\"1\",\"\",,,\"\",\"\",,,,\"\","),
         {{10, 17, E, "1, а льготных строк за ней 2"}}},
        {"another kind on line 4",
         kQuarter,
         Set(4, 2, "\"ИН20\""),
         {{4, 2, E, "«ИН20», а записи пачки — «ИН30» (первая в строке 5)"}}},
        {"a yearly kind on line 4", kQuarter, Set(4, 2, "\"ИН41\""), {{4, 2, E, "«ИН41», а записи пачки — «ИН30»"}}},
        {"one digit", kQuarter, Set(5, 8, "11"), {{5, 8, E, "не больше 1 цифры"}}},
        {"two digits", kQuarter, Set(9, 2, "100"), {{9, 2, E, "не больше 2 цифр"}, {10, 2, W, "после 100"}}},
        {"one character", summary, Set(6, 6, "\"12\""), {{6, 6, E, "не длиннее 1 знака, а здесь 2"}}},
        {"eight characters", kQuarter, Set(9, 5, "\"123456789\""), {{9, 5, E, "не длиннее 8 знаков, а здесь 9"}}},
    });
}

}  // namespace tovrin::rules_test
