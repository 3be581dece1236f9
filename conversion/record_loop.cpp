#include "conversion/record_loop.h"

#include "conversion/conversion_failure.h"
#include "conversion/conversion_messages.h"
#include "conversion/record_constants.h"
#include "conversion/rewrite_warnings.h"
#include "conversion/source_record_layout.h"
#include "files/line_reader.h"
#include "files/line_writer.h"
#include "record_text/amount.h"
#include "record_text/look_alike_kind.h"
#include "record_text/shown_field.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tovrin {

namespace {

// Four bytes from `at` as one number: a kind is compared in one step.
std::uint32_t Word(const char* at)
{
    std::uint32_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// A four-byte kind's word; the loop's tests rely on the kinds' lengths.
std::uint32_t KindWord(std::string_view kind)
{
    if (kind.size() < sizeof(std::uint32_t))
        throw std::logic_error("a record kind shorter than four bytes");
    return Word(kind.data());
}

}  // namespace

RecordLoop::RecordLoop(const std::string& sourcePath, ConversionRules rules, RewriteWarnings& warnings)
    : sourcePath_(sourcePath), rules_(rules), warnings_(warnings), constants_(Constants()),
      layout_(RewritesRecords(rules) ? &SourceRecordLayoutOf(rules) : nullptr),
      newKind_(rules == ConversionRules::Year2000 ? constants_.kind2000 : constants_.kind2001),
      individualWord_(KindWord(constants_.individual)),
      headWord_(KindWord(std::string_view(constants_.head).substr(1))), lfSearch_(constants_.individual)
{
    if (constants_.individual.size() != sizeof individualWord_)
        throw std::logic_error("the individual record's kind is not four bytes");
    // Fields past the last kept one are found only to tell that they were dropped.
    if (layout_ != nullptr && layout_->lastKept >= FieldSpans::kMax)
        throw std::logic_error("a record layout longer than the fields pass 1 finds");
}

void RecordLoop::Run(LineReader& in, LineWriter& out, ReadPosition& at,
                     const std::function<void(unsigned long long)>& readUpTo)
{
    unsigned long long nextProgress = kProgressStep;
    while (!in.AtEnd()) {
        const unsigned long long lastEnd = at.Start + at.Size;  // where the line before ended, less its line end
        at.Start = in.Offset();
        if (at.Start >= nextProgress && readUpTo) {
            readUpTo(at.Start);
            nextProgress = at.Start + kProgressStep;
        }
        const std::string_view record = in.ReadLineView();
        at.Size = record.size();
        const long long number = ++at.Number;
        if (IsSecondHead(record))
            warnings_.SecondHead(number);
        // One cheap test a line: the stray bytes beside a line end show at the line's edges.
        if (layout_ != nullptr
            && (record.empty() || record.front() == '\n'
                || ((record.back() == '\n' || record.back() == '\0') && !in.LineContinues())))
            warnings_.LineEnds(record, at.Start, at.Start - lastEnd, number);
        if (layout_ != nullptr && IsIndividualRecord(record)) {
            if (in.LineContinues())
                ThrowLineTooLong(sourcePath_, record, number);
            RewriteRecord(record, number, out);
            ++records_;
            // Nearly every line holds no LF at all: one search settles it.
            if (record.find('\n') != std::string_view::npos) {
                lfSearch_.Start();
                lfSearch_.Feed(record);
                warnings_.RecordAfterLoneLf(lfSearch_.Found(), number);
            }
        } else {
            CopyLine(record, number, in, out);
        }
    }
}

// Field 1 is the head's kind. Characters 2 to 5 are compared first, in one step.
bool RecordLoop::IsSecondHead(std::string_view line) const
{
    const std::string& head = constants_.head;
    return line.size() >= head.size() && Word(line.data() + 1) == headWord_ && line.substr(0, head.size()) == head
        && (line.size() == head.size() || line[head.size()] == ',');
}

// Characters 2 to 5 of field 1 are ИНДС (record_format::IsRecordOfKind, in one step).
bool RecordLoop::IsIndividualRecord(std::string_view line) const
{
    return line.size() >= 5 && Word(line.data() + 1) == individualWord_ && line.front() != ',';
}

// An individual record becomes the new kind followed by the kept fields; fields the record
// lacks come out empty, later ones are dropped. Written straight into `out`.
void RecordLoop::RewriteRecord(std::string_view line, long long number, LineWriter& out)
{
    const SourceRecordLayout& r = *layout_;
    const int first = r.firstKept;
    const int last = r.lastKept;
    spans_.Find(line, last + 1);
    const int present = std::min(spans_.Found(), last);
    if (spans_.Found() > last)
        warnings_.FieldsDropped(line.substr(spans_.Range(1, last).size() + 1), last, number);
    AddAmount(0, r.firstAmount, number);
    AddAmount(1, r.secondAmount, number);
    NoteNumber(spans_.Field(r.documentNumber));
    warnings_.InsuranceNumbers(spans_, present, r.insuranceNumber, number);
    out.Write(newKind_);
    if (present >= first) {
        // The kept fields with the comma before them, which ends the field `first` follows.
        const std::string_view kept = spans_.Range(first, present);
        out.Write(std::string_view(kept.data() - 1, kept.size() + 1));
    }
    static constexpr std::string_view kCommas = ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,";
    static_assert(kCommas.size() == FieldSpans::kMax);
    out.WriteLine(kCommas.substr(0, static_cast<std::size_t>(last - std::max(present, first - 1))));
}

void RecordLoop::AddAmount(int total, int field, long long number)
{
    const std::string_view text = spans_.Field(field);
    const AddResult result = AddAmountText(totals_[static_cast<std::size_t>(total)], text);
    if (result != AddResult::Added)
        ThrowBadAmount(result, text, field, number);
}

// The pack count's warning names the documents that no record was found for: a number of
// up to 7 digits is noted, anything else passed over.
void RecordLoop::NoteNumber(std::string_view field)
{
    if (field.empty() || field.size() > 7)
        return;
    std::size_t n = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (n >= numbered_.size())
        numbered_.resize(std::max(n + 1, 2 * numbered_.size()));
    numbered_[n] = true;
}

// Out of AddAmount's way, which runs twice a record.
void RecordLoop::ThrowBadAmount(AddResult result, std::string_view text, int field, long long number) const
{
    if (result == AddResult::OutOfRange)
        throw ConversionFailure(TotalOutOfRangeText(sourcePath_, number, field, ShownField(text)));
    throw ConversionFailure(AmountNotANumberText(sourcePath_, number, field, ShownField(text)));
}

// A line that is not rewritten is copied unchanged, in pieces when it is long; under the
// 2000 and 2001 rules every piece is searched for a record after a lone LF.
void RecordLoop::CopyLine(std::string_view first, long long number, LineReader& in, LineWriter& out)
{
    if (!RewritesRecords(rules_)) {
        out.WriteLineFrom(first, in);
        return;
    }
    if (const KindLook look = LookAlikeKind(first, constants_.individual); look != KindLook::No)
        warnings_.LooksLikeRecord(first, look, number);
    if (!in.LineContinues()) {
        // The common case: the whole line at once, nearly always without an LF in it.
        out.WriteLine(first);
        if (first.find('\n') != std::string_view::npos) {
            lfSearch_.Start();
            lfSearch_.Feed(first);
            warnings_.RecordAfterLoneLf(lfSearch_.Found(), number);
        }
        return;
    }
    lfSearch_.Start();
    lfSearch_.Feed(first);
    out.Write(first);  // before the view moves on
    while (in.LineContinues()) {
        const std::string_view piece = in.ReadLinePiece();
        lfSearch_.Feed(piece);
        out.Write(piece);
    }
    out.WriteLine({});
    warnings_.RecordAfterLoneLf(lfSearch_.Found(), number);
}

}  // namespace tovrin
