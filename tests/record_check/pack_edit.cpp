/*
 * Helpers for record-check tests: they write lines or bytes to a temporary pack file and run the
 * full check on it, print a report for failure messages, find where a field starts, rewrite 04.00
 * work lines in 02.40's field order, and match a report's findings, in order, against an expected
 * list.
 */
#include "tests/record_check/pack_edit.h"

#include "record_check/check_record_file.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tovrin::test {

using record_check::CheckReport;
using record_check::Finding;
using record_check::Severity;

std::string Describe(const CheckReport& report)
{
    std::ostringstream text;
    // One finding per line as line:column, E or W, and its text; the unreadable reason follows if
    // there is one.
    for (const Finding& f : report.Shown())
        text << f.Line << ":" << f.Column << ": " << (f.Level == Severity::Error ? "E" : "W") << ": " << f.Text << "\n";
    if (!report.Unreadable.empty())
        text << "unreadable: " << report.Unreadable << "\n";
    return text.str();
}

CheckReport CheckBytes(const std::string& bytes)
{
    const TempFolder folder;
    // The file lives in a TempFolder that is gone after return; the report comes back by value.
    return record_check::CheckRecordFile(folder.Write("pack00.01", bytes));
}

CheckReport CheckLines(const Lines& lines) { return CheckBytes(RecordFile(lines)); }

int ColumnOf(const Lines& lines, int n, int k)
{
    const std::string& line = lines.at(static_cast<std::size_t>(n - 1));
    int column = 1;
    int field = 1;
    // Counts UTF-8 characters, not bytes: a byte of the form 10xxxxxx continues a character and
    // adds no column. For "ИВ",1 the loop stops past the comma at column 6, where field 2 starts.
    for (std::size_t i = 0; i < line.size() && field < k; ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
            ++column;
        if (line[i] == ',')
            ++field;
    }
    return column;
}

std::string Line0240(const std::string& line0400)
{
    // The 04.00 fields, numbered from 1, in 02.40's order.
    static const std::vector<std::size_t> kWork = {1, 2, 3, 4, 15, 5, 7, 8, 9, 10, 11, 12, 13, 6, 17, 16};
    static const std::vector<std::size_t> kSub = {1, 2, 3, 6, 7, 4};
    const auto fields = Split(line0400);
    // Only a 17-field СТАЖ line or a 14-field ЛЬГТ line is rearranged; every other line comes back
    // unchanged.
    const bool work = fields.size() == 17 && fields[0] == "\"СТАЖ\"";
    if (!work && !(fields.size() == 14 && fields[0] == "\"ЛЬГТ\""))
        return line0400;
    std::string line;
    // Fields not listed are dropped, so a sub-line keeps 6 of its 14.
    for (const std::size_t k : work ? kWork : kSub)
        line += (line.empty() ? "" : ",") + fields.at(k - 1);
    return line;
}

void ExpectFindings(const CheckReport& report, const Lines& lines, const std::vector<Expected>& expected)
{
    // The findings must match in number and in order.
    ASSERT_EQ(report.Shown().size(), expected.size()) << Describe(report);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        const Finding& f = report.Shown()[i];
        EXPECT_EQ(f.Line, e.line) << Describe(report);
        // Field 0 stands for the whole line, reported at column 1.
        EXPECT_EQ(f.Column, e.field == 0 ? 1 : ColumnOf(lines, e.line, e.field)) << Describe(report);
        EXPECT_EQ(f.Level, e.level) << Describe(report);
        EXPECT_NE(f.Text.find(e.fragment), std::string::npos) << Describe(report);
        if (e.field > 0) {
            // With a field given, the text must begin with поле or поля and that field's number,
            // e.g. "поле 2 (месяц)" for field 2.
            const std::string number = " " + std::to_string(e.field) + " ";
            EXPECT_TRUE(f.Text.rfind("поле" + number, 0) == 0 || f.Text.rfind("поля" + number, 0) == 0)
                << Describe(report);
        }
    }
}

}  // namespace tovrin::test
