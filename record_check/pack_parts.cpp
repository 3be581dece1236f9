#include "record_check/pack_check.h"

#include <algorithm>

// A large file checked in two parts at once: the later part's check made from the head, and
// the two joined where the later one went on as this one would have.
namespace tovrin::record_check {

bool PackCheck::Divisible() const
{
    return headDone_ && !stopped_ && recordLayout_ != nullptr && recordLayout_->FieldOf(Role::DocumentNumber) != 0;
}

std::string PackCheck::RecordStart() const
{
    return recordLayout_ == nullptr ? std::string() : recordLayout_->NameCp866 + ",";
}

PackCheck PackCheck::LaterPart(CheckReport& report) const
{
    PackCheck later(*this);
    later.report_ = &report;
    later.records_ = 0;
    later.packRulesPending_ = false;  // the first part's
    later.oldWorkLines_ = 0;
    later.firstOldWorkLine_ = 0;
    later.recordsBefore_ = kRecordsUnknown;
    later.recordSums_ = {};
    later.recordSumsOk_ = true;
    later.sumsLarge_ = false;
    later.insured_ = InsuredSet();
    if (typeCount_.Value && *typeCount_.Value > 0)
        later.insured_.Reserve(static_cast<std::size_t>(std::min(*typeCount_.Value, 1LL << 40) / 2));
    later.record_ = OpenRecord();
    return later;
}

void PackCheck::EndPart() { CloseRecord(); }

bool PackCheck::ContinuedBy(const PackCheck& later) const
{
    return !stopped_ && !later.stopped_ && later.recordsBefore_ == records_ && !sumsLarge_ && !later.sumsLarge_
        && !insured_.SharesAny(later.insured_);
}

void PackCheck::Absorb(const PackCheck& later)
{
    records_ = later.records_;
    firstOldWorkLine_ = oldWorkLines_ > 0 ? firstOldWorkLine_ : later.firstOldWorkLine_;
    oldWorkLines_ += later.oldWorkLines_;
    for (std::size_t i = 0; i < recordSums_.size(); ++i)
        recordSums_[i] += later.recordSums_[i];  // neither is large: no overflow
    recordSumsOk_ = recordSumsOk_ && later.recordSumsOk_;
    record_ = later.record_;
}

}  // namespace tovrin::record_check
