#pragma once

#include "pack_view/pack_contents.h"
#include "record_check/pack_observer.h"

#include <functional>
#include <optional>
#include <vector>

namespace tovrin::pack_view {

// How far the reading has come: records read, and how many the head announces (nothing when
// it does not say). False stops the reading.
using ReadProgress = std::function<bool(long long records, std::optional<long long> announced)>;

// Thrown through the check when the progress callback asked to stop.
struct ReadingStopped { };

// Builds a pack's contents from what the check tells while it reads the file: one pass, the
// check's own cut of every line, nothing read twice.
class PackReader : public record_check::PackObserver {
public:
    explicit PackReader(ReadProgress progress = {});

    void HeadLine(const record_check::ObservedLine& line) override;
    void Record(const record_check::ObservedLine& line) override;
    void Month(const record_check::ObservedLine& line) override;
    void WorkPeriod(const record_check::ObservedLine& line) override;
    void WorkSubLine(const record_check::ObservedLine& line) override;
    void MonthTotal(const record_check::ObservedLine& line) override;
    void Found(const record_check::Finding& finding) override;

    // After the check: its report, and its kept findings placed on the persons.
    PackContents Finish(record_check::CheckReport report);

private:
    struct Pending {
        long long Line;
        bool Error;
    };
    // A line told: findings held back for it (told before the line itself) are placed.
    void Seen(long long line);
    void Count(long long line, bool error);
    void Place(PlacedFinding& placed) const;
    Person* Current() { return contents_.Persons.empty() ? nullptr : &contents_.Persons.back(); }

    PackContents contents_;
    ReadProgress progress_;
    long long seen_ = 0;  // the last line told
    std::vector<Pending> pending_;
};

}  // namespace tovrin::pack_view
