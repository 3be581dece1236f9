#pragma once

#include "conversion/conversion_rules.h"
#include "conversion/warning_tally.h"
#include "files/system_calls.h"
#include "format_rules/requisite_rules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

class FieldSpans;
struct InsurerRequisites;
enum class KindLook;
enum class WarningKind;

// What the record format made a rewrite drop or guess, told into its tally (and counted)
// while the file at `sourcePath` is read. Each check says when it warns.
class RewriteWarnings {
public:
    RewriteWarnings(const std::string& sourcePath, ConversionRules rules);

    // A lone LF inside head line `number` joins the next line to it.
    void HeadJoinedByLoneLf(const std::string& line, long long number);
    // `kept`, what source line `number` (3, or the kept line 5 as `line`) gives the new
    // inventory line, holds a lone LF that no other warning tells: it stands inside that
    // line, which the totals still follow.
    void LfInInventoryLine(std::string_view kept, const std::string& line, long long number);
    void SecondHead(long long number);
    // Body line `number`, `line` as the reader gave it from byte `start` of the source, which
    // `gap` bytes of line end (1: a CR alone) parted from the line before: a stray LF or NUL
    // before its CR LF, a stray LF at its start (CR LF LF), or the line empty (a blank line, or
    // CR CR LF). Called only for a line that is empty, or ends in LF or NUL, or starts with LF.
    void LineEnds(std::string_view line, unsigned long long start, unsigned long long gap, long long number);
    // `found`: a lone LF in line `number` is followed by an individual record.
    void RecordAfterLoneLf(bool found, long long number);
    // Field 1 of the line spells the individual record's kind as `look` tells.
    void LooksLikeRecord(std::string_view line, KindLook look, long long number);
    // Non-empty fields after the record's last kept field `last` were dropped.
    void FieldsDropped(std::string_view dropped, int last, long long number);
    // The record's insurance number in field `required` of `spans`, and any other field
    // from 2 to `fields` shaped like one.
    void InsuranceNumbers(const FieldSpans& spans, int fields, int required, long long number);
    void DoubtfulRequisites(const InsurerRequisites& requisites);
    // The INN and KPP fields of a source's line 2, copied as they stand (code page 866, quoted
    // or not), judged as typed ones are.
    void CopiedRequisites(std::string_view inn, std::string_view kpp);
    // The reader stopped at a byte 26 at `offset`, in line `number`; the source is read on
    // through `sys`.
    void DataAfterByte26(unsigned long long offset, long long number, const SystemCalls& sys);
    // The pack line's count of documents, as written, against the records rewritten;
    // `numbered` tells which document numbers they bore.
    void PackCount(const std::string& packCount, long long records, const std::vector<bool>& numbered);

    // Warnings found at the end of pass 1 concern earlier lines: back into line order.
    void SortByLine();

    const WarningTally& Tally() const { return tally_; }

private:
    // Counts a warning; true when it is one of the first of its kind, whose text is kept.
    // A file can hold one on every line: the text is made only for those kept.
    bool Keeps(WarningKind kind);
    void Keep(WarningKind kind, long long line, std::string text);
    void Add(WarningKind kind, long long line, std::string text);
    void Requisite(const std::string& name, std::string_view value, const std::optional<RequisiteDoubt>& doubt,
                   const std::string& origin);

    const std::string& sourcePath_;
    ConversionRules rules_;
    WarningTally tally_;
};

}  // namespace tovrin
