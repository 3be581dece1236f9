#pragma once

#include "record_check/finding.h"

#include <array>
#include <string>
#include <vector>

namespace tovrin::record_check {

class PackObserver;

// What the check of one file found. Of each kind only the first kShownPerKind findings are
// kept (a broken file can hold one on every line); the counts are complete.
class CheckReport {
public:
    static constexpr long long kShownPerKind = 100;

    void Add(Finding finding);
    // Every finding added from now on is told to `observer` too (null: to none). Not owned.
    void Observe(PackObserver* observer) { observer_ = observer; }
    // True when findings of `kind` are only counted now: their text need not be made.
    bool Full(FindingKind kind) const { return CountOf(kind) >= kShownPerKind; }
    // Kept findings in line order (then column), errors before warnings on the same spot.
    void SortByLine();
    // Adds the findings of a later part of the file, made after these, its lines numbered
    // `linesBefore` lines on: kept where they would have been kept had they been added here.
    void Absorb(const CheckReport& later, long long linesBefore);

    const std::vector<Finding>& Shown() const { return shown_; }
    long long Errors() const { return errors_; }
    long long Warnings() const { return warnings_; }
    long long CountOf(FindingKind kind) const { return counts_[static_cast<std::size_t>(kind)]; }
    // Findings counted but not kept.
    long long Unshown() const { return errors_ + warnings_ - static_cast<long long>(shown_.size()); }

    // The file could not be read at all (missing, not a regular file, a read error): why.
    std::string Unreadable;
    // The file was checked in two parts at once (a large file), not in one.
    bool InParts = false;

private:
    std::vector<Finding> shown_;
    std::array<long long, kFindingKinds> counts_{};
    long long errors_ = 0;
    long long warnings_ = 0;
    PackObserver* observer_ = nullptr;
};

// «3 ошибки, 1 предупреждение»; «нет ошибок и предупреждений» for a clean file.
std::string CountsText(const CheckReport& report);

}  // namespace tovrin::record_check
