#pragma once

#include "conversion/convert_file.h"

#include <string>
#include <string_view>

namespace tovrin {

struct ConversionJob;
class FieldSpans;
struct InsurerRequisites;
enum class WarningKind;

// What the record format made a rewrite drop or guess, told into job.Warnings (and counted)
// while the file is read. Each check says when it warns.
class RewriteWarnings {
public:
    RewriteWarnings(ConversionJob& job, ConversionRules rules);

    // A lone LF inside head line `number` joins the next line to it.
    void HeadJoinedByLoneLf(const std::string& line, long long number);
    void SecondHead(long long number);
    // `found`: a lone LF in line `number` is followed by an individual record.
    void RecordAfterLoneLf(bool found, long long number);
    void LooksLikeRecord(std::string_view line, long long number);
    // Non-empty fields after the record's last kept field `last` were dropped.
    void FieldsDropped(std::string_view dropped, int last, long long number);
    // Fields 2..fields of the record found in `spans`, shaped like insurance numbers.
    void WrongInsuranceNumbers(const FieldSpans& spans, int fields, long long number);
    void DoubtfulRequisites(const InsurerRequisites& requisites);
    // The reader stopped at a byte 26 at `offset`, in line `number`.
    void DataAfterByte26(unsigned long long offset, long long number);
    // The pack line's count of documents, as written, against the records rewritten.
    void PackCount(const std::string& packCount, long long records);

    // Warnings found at the end of pass 1 concern earlier lines: back into line order.
    void SortByLine();

private:
    void Add(WarningKind kind, long long line, std::string text);
    bool OnlyLineEndsFrom(unsigned long long offset, unsigned long long count) const;

    ConversionJob& job_;
    ConversionRules rules_;
};

}  // namespace tovrin
