#include "conversion/record_loop.h"

#include "conversion/conversion_failure.h"
#include "conversion/record_constants.h"
#include "conversion/rewrite_warnings.h"
#include "files/line_reader.h"
#include "files/line_writer.h"
#include "record_text/amount.h"
#include "record_text/look_alike_kind.h"
#include "record_text/record_format.h"
#include "record_text/shown_field.h"

#include <algorithm>

namespace tovrin {

namespace {

namespace format = record_format;

std::string Where(const std::string& path, long long line, int field)
{
    return "Файл " + path + ", строка " + std::to_string(line) + ", поле " + std::to_string(field) + ": ";
}

}  // namespace

RecordLoop::RecordLoop(const std::string& sourcePath, ConversionRules rules, RewriteWarnings& warnings)
    : sourcePath_(sourcePath), rules_(rules), warnings_(warnings), constants_(Constants()),
      lfSearch_(constants_.individual)
{
}

void RecordLoop::Run(LineReader& in, LineWriter& out, ReadPosition& at)
{
    while (!in.AtEnd()) {
        at.Start = in.Offset();
        const std::string_view record = in.ReadLineView();
        at.Size = record.size();
        const long long number = ++at.Number;
        if (IsSecondHead(record))
            warnings_.SecondHead(number);
        if (RewritesRecords(rules_) && IsIndividualRecord(record)) {
            if (in.LineContinues())
                ThrowLineTooLong(sourcePath_, record, number);
            RewriteRecord(record, number, out);
            ++records_;
            lfSearch_.Start();
            lfSearch_.Feed(record);
            if (lfSearch_.Found())
                warnings_.RecordAfterLoneLf(true, number);
        } else {
            CopyLine(record, number, in, out);
        }
    }
}

// Field 1 is the head's kind.
bool RecordLoop::IsSecondHead(std::string_view line) const
{
    const std::string& head = constants_.head;
    return line.substr(0, head.size()) == head && (line.size() == head.size() || line[head.size()] == ',');
}

// Characters 2 to 5 of field 1 are ИНДС.
bool RecordLoop::IsIndividualRecord(std::string_view line) const
{
    return format::IsRecordOfKind(line, constants_.individual);
}

// An individual record becomes the new kind followed by the kept fields; fields the record
// lacks come out empty, later ones are dropped. Written straight into `out`.
void RecordLoop::RewriteRecord(std::string_view line, long long number, LineWriter& out)
{
    const bool year2000 = rules_ == ConversionRules::Year2000;
    const format::RuleFields& r = year2000 ? format::kRules2000 : format::kRules2001;
    const int first = r.firstKept;
    const int last = r.lastKept;
    spans_.Find(line, last + 1);
    if (spans_.Found() > last)
        warnings_.FieldsDropped(line.substr(spans_.Range(1, last).size() + 1), last, number);
    AddAmount(0, r.firstAmount, number);
    AddAmount(1, r.secondAmount, number);
    warnings_.InsuranceNumbers(spans_, std::min(spans_.Found(), last), r.insuranceNumber, number);
    out.Write(year2000 ? constants_.kind2000 : constants_.kind2001);
    const int present = std::min(spans_.Found(), last);
    if (present >= first) {
        out.Write(",");
        out.Write(spans_.Range(first, present));
    }
    static constexpr std::string_view kCommas = ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,";
    static_assert(kCommas.size() == FieldSpans::kMax && format::kRules2000.lastKept < FieldSpans::kMax
                  && format::kRules2001.lastKept < FieldSpans::kMax);
    out.WriteLine(kCommas.substr(0, static_cast<std::size_t>(last - std::max(present, first - 1))));
}

void RecordLoop::AddAmount(int total, int field, long long number)
{
    const std::string_view text = spans_.Field(field);
    switch (AddAmountText(totals_[static_cast<std::size_t>(total)], text)) {
    case AddResult::Added:
        return;
    case AddResult::NotANumber:
        throw ConversionFailure(Where(sourcePath_, number, field) + "сумма " + ShownField(text)
                                + " не является числом.");
    case AddResult::OutOfRange:
        throw ConversionFailure(Where(sourcePath_, number, field) + "итог с суммой " + ShownField(text)
                                + " выходит за допустимые пределы.");
    }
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
