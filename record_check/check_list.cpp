/*
 * Formats a check report as text: a verdict line, one line per kept finding, and, for each kind, a
 * line counting the findings beyond those kept. The list is then written beside the checked file.
 */
#include "record_check/check_list.h"

#include "files/output_file.h"
#include "record_check/record_check_messages.h"

namespace tovrin::record_check {

std::string FindingLine(const std::string& path, const Finding& finding)
{
    return path + ":" + std::to_string(finding.Line) + ":" + std::to_string(finding.Column) + ": "
        + std::string(SeverityName(finding.Level)) + ": " + finding.Text;
}

std::string VerdictText(const CheckReport& report)
{
    // An unreadable file takes precedence: its reason is the verdict, whatever the counts say.
    if (!report.Unreadable.empty())
        return record_check_messages::NotChecked(report.Unreadable);
    if (report.Errors() > 0)
        return record_check_messages::Refused(report.Errors());
    return record_check_messages::Accepted(report.Warnings());
}

std::string PlainVerdictText(const CheckReport& report)
{
    if (!report.Unreadable.empty())
        return record_check_messages::NotChecked(report.Unreadable);
    // Unlike VerdictText, errors and warnings go into one message together here.
    return record_check_messages::PlainVerdict(report.Errors(), report.Warnings());
}

std::string CheckListText(const std::string& path, const CheckReport& report)
{
    std::string text = path + ": " + VerdictText(report) + "\n";
    for (const Finding& finding : report.Shown())
        text += FindingLine(path, finding) + "\n";
    for (int k = 0; k < kFindingKinds; ++k) {
        const auto kind = static_cast<FindingKind>(k);
        // A kind with more findings than kShownPerKind gets a note of how many were only counted:
        // 130 of one kind gives 30 not shown, and 100 or fewer give no note.
        if (const long long hidden = report.CountOf(kind) - CheckReport::kShownPerKind; hidden > 0)
            text += path + ": " + record_check_messages::NotShown(hidden, KindTitle(kind)) + "\n";
    }
    return text;
}

std::string CheckListPath(const std::string& checkedPath) { return checkedPath + ".check.txt"; }

void SaveCheckList(const std::string& checkedPath, const CheckReport& report)
{
    // The text is built in full before the output file is opened, so an exception while formatting
    // leaves no file behind.
    const std::string text = CheckListText(checkedPath, report);
    OutputFile file(CheckListPath(checkedPath), true);
    file.Write(text.data(), text.size());
    file.Commit();
}

}  // namespace tovrin::record_check
