#pragma once

#include "conversion/conversion_rules.h"
#include "conversion/lone_lf_record_search.h"
#include "record_text/amount.h"
#include "record_text/field_spans.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

class LineReader;
class LineWriter;
class RewriteWarnings;
struct RecordConstants;
struct SourceRecordLayout;

// The line last read: its number (from 1), where it began and how long it was.
struct ReadPosition {
    long long Number = 0;
    unsigned long long Start = 0;
    std::size_t Size = 0;
};

// Pass 1 over the body: every line after the head is copied, and under the 2000 and 2001
// rules each individual record is rewritten and its amounts added to the two totals.
class RecordLoop {
public:
    RecordLoop(const std::string& sourcePath, ConversionRules rules, RewriteWarnings& warnings);

    // Reads `in` to its end into `out`; `at` follows the lines read. `readUpTo` is told the
    // offset reached every kProgressStep bytes (it may throw to stop the conversion).
    static constexpr unsigned long long kProgressStep = 8ULL * 1024 * 1024;
    void Run(LineReader& in, LineWriter& out, ReadPosition& at,
             const std::function<void(unsigned long long)>& readUpTo = {});
    long long Records() const { return records_; }  // individual records rewritten
    // The two totals of the records' amounts, in ten-thousandths.
    const std::array<std::int64_t, 2>& Totals() const { return totals_; }
    // Which document numbers the rewritten records bore: [n] is true when one bore n.
    const std::vector<bool>& Numbered() const { return numbered_; }

private:
    bool IsSecondHead(std::string_view line) const;
    bool IsIndividualRecord(std::string_view line) const;
    void RewriteRecord(std::string_view line, long long number, LineWriter& out);
    void AddAmount(int total, int field, long long number);
    void NoteNumber(std::string_view field);
    [[noreturn, gnu::noinline]] void ThrowBadAmount(AddResult result, std::string_view text, int field,
                                                    long long number) const;
    void CopyLine(std::string_view first, long long number, LineReader& in, LineWriter& out);

    const std::string& sourcePath_;
    ConversionRules rules_;
    RewriteWarnings& warnings_;
    const RecordConstants& constants_;
    const SourceRecordLayout* layout_;  // the rewritten record's fields; null when records are copied
    std::string_view newKind_;          // the rewritten record's kind, quoted
    std::uint32_t individualWord_;      // the individual record's kind, as characters 2 to 5 load
    std::uint32_t headWord_;            // characters 2 to 5 of the head's quoted kind
    FieldSpans spans_;
    LoneLfRecordSearch lfSearch_;
    long long records_ = 0;
    std::array<std::int64_t, 2> totals_{};
    std::vector<bool> numbered_;
};

}  // namespace tovrin
