#pragma once

#include "record_check/check_report.h"
#include "tests/support/record_files.h"

#include <string>
#include <vector>

// Packs written as lines in the tests (UTF-8, stored as code page 866), changed field by field,
// checked, and what the check found compared with what a fault must give.
namespace tovrin::test {

using Lines = std::vector<std::string>;

// The findings one a line: «line:column: E|W: text».
std::string Describe(const record_check::CheckReport& report);
record_check::CheckReport CheckBytes(const std::string& bytes);
record_check::CheckReport CheckLines(const Lines& lines);

// The column where field k of line n starts: characters, as code page 866 holds one a byte.
int ColumnOf(const Lines& lines, int n, int k);

// A 04.00 work line (17 fields) or sub-line (14, kind "ЛЬГТ") in the 02.40 layout (16 and 6 fields), as the
// conversion copies 02.40 lines under a 04.00 record; any other line as it is.
std::string Line0240(const std::string& line0400);

struct Expected {
    int line;
    int field;  // 0: the whole line (column 1)
    record_check::Severity level;
    std::string fragment;  // part of the text
};

// The report holds exactly the `expected` findings, in order, each on its line and field
// (the columns of `lines`), of its severity, and naming its field.
void ExpectFindings(const record_check::CheckReport& report, const Lines& lines, const std::vector<Expected>& expected);

}  // namespace tovrin::test
