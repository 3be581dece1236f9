/*
 * Counts a check's findings and keeps the first kShownPerKind of each kind. It also joins a later
 * part's report into an earlier one, and orders the kept findings by position so they read in file
 * order.
 */
#include "record_check/check_report.h"

#include "record_check/pack_observer.h"
#include "record_check/record_check_messages.h"

#include <algorithm>
#include <tuple>

namespace tovrin::record_check {

void CheckReport::Add(Finding finding)
{
    // The observer is told every finding, whether it is kept or only counted.
    if (observer_ != nullptr)
        observer_->Found(finding);
    (finding.Level == Severity::Error ? errors_ : warnings_) += 1;
    long long& count = counts_[static_cast<std::size_t>(finding.Kind)];
    if (++count <= kShownPerKind)
        shown_.push_back(std::move(finding));
}

void CheckReport::Absorb(const CheckReport& later, long long linesBefore)
{
    // Counting runs on a copy that starts from this report's totals, so a later finding is kept
    // only while its kind stays within kShownPerKind. With 90 here, only the later part's first 10
    // of that kind are kept, each with its line moved on by linesBefore.
    std::array<long long, kFindingKinds> counts = counts_;
    for (const Finding& finding : later.shown_) {
        if (++counts[static_cast<std::size_t>(finding.Kind)] > kShownPerKind)
            continue;
        shown_.push_back(finding);
        shown_.back().Line += linesBefore;
    }
    for (std::size_t k = 0; k < counts_.size(); ++k)
        counts_[k] += later.counts_[k];
    errors_ += later.errors_;
    warnings_ += later.warnings_;
}

void CheckReport::SortByLine()
{
    // A stable sort keeps the order of addition among findings at the same line, column and level.
    std::stable_sort(shown_.begin(), shown_.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.Line, a.Column, a.Level) < std::tie(b.Line, b.Column, b.Level);
    });
}

std::string CountsText(const CheckReport& report)
{
    if (report.Errors() == 0 && report.Warnings() == 0)
        return record_check_messages::NothingFound();
    return record_check_messages::ErrorsAndWarnings(report.Errors(), report.Warnings());
}

}  // namespace tovrin::record_check
