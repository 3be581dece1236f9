/*
 * Checks that reading a file as two parts gives the same report as reading it whole. DescribeWhole
 * turns a report into text: every shown finding with its kind number, the error, warning and
 * unshown counts, a count for each kind, and the unreadable text. Two reports therefore differ
 * exactly when their texts differ.
 */
#include "tests/record_check/parts_compare.h"

#include "record_check/check_record_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tovrin::test {

using record_check::CheckOptions;
using record_check::CheckRecordFile;
using record_check::CheckReport;
using record_check::Finding;
using record_check::Severity;

std::string DescribeWhole(const CheckReport& report)
{
    std::ostringstream text;
    for (const Finding& f : report.Shown())
        text << f.Line << ":" << f.Column << ": " << (f.Level == Severity::Error ? "E" : "W") << " "
             << static_cast<int>(f.Kind) << ": " << f.Text << "\n";
    text << report.Errors() << " errors, " << report.Warnings() << " warnings, " << report.Unshown() << " unshown";
    for (int k = 0; k < record_check::kFindingKinds; ++k)
        text << " " << report.CountOf(static_cast<record_check::FindingKind>(k));
    text << "\n" << report.Unreadable;
    return text.str();
}

int ExpectSameInParts(const std::string& bytes, const std::string& name)
{
    const TempFolder folder;
    const std::string path = folder.Write("pack00.01", bytes);
    const CheckReport inOne = CheckRecordFile(path);
    EXPECT_FALSE(inOne.InParts) << name;
    const std::string expected = DescribeWhole(inOne);
    int joined = 0;
    // at is 0 first, then the position of each "\r\n" found after the previous one. The first
    // split is passed as 1 rather than 0.
    for (std::size_t at = 0; at != std::string::npos; at = bytes.find("\r\n", at + 1)) {
        const CheckReport inTwo = CheckRecordFile(path, RealSystemCalls(), CheckOptions{0, at == 0 ? 1 : at});
        EXPECT_EQ(DescribeWhole(inTwo), expected) << name << ", second part from byte " << at;
        // Counts the checks that really read two parts.
        joined += inTwo.InParts ? 1 : 0;
    }
    return joined;
}

}  // namespace tovrin::test
