#include "record_check/pack_check.h"

#include "format_rules/insurance_number.h"
#include "format_rules/requisite_rules.h"
#include "record_check/byte_words.h"
#include "record_check/field_form.h"
#include "record_check/field_values.h"
#include "record_check/split_line.h"
#include "record_text/record_format.h"
#include "record_text/shown_field.h"
#include "record_text/text_encoding.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>

namespace tovrin::record_check {

namespace {

using line_layouts::BodyLayout;
using line_layouts::FieldType;
using line_layouts::HeadLayout;
using line_layouts::LineKind;
using line_layouts::Version;

constexpr std::int64_t kRouble = 100;  // the fund's tolerance for a total, in kopecks
constexpr long long kFirstYear = 1990;
constexpr long long kLastYear = 2099;
constexpr long long kMaxSubLines = 10;
// A sum of the records this large might overflow when the sums of two parts are added.
constexpr std::int64_t kLargeSum = std::int64_t{1} << 62;

std::string Cp866(std::string_view utf8) { return Utf8ToCp866(utf8); }

// Field 1 as the file holds a kind: `"ИН30"` in code page 866.
std::string KindCp866(std::string_view utf8) { return Cp866(record_format::Quoted(utf8)); }

// «"ИН30"» of a line's field 1, for messages.
std::string ShownKind(std::string_view field)
{
    const auto inner = Unquoted(field);
    return ShownField(inner ? *inner : field, 20);
}

bool AddOverflows(std::int64_t& total, std::int64_t amount) { return __builtin_add_overflow(total, amount, &total); }

// The insurance number's eleven digits as one number: the set of those seen stays small.
std::uint64_t InsuredKey(std::string_view quoted)
{
    std::uint64_t key = 0;
    for (const char c : quoted)
        if (c >= '0' && c <= '9')
            key = key * 10 + static_cast<std::uint64_t>(c - '0');
    return key;
}

bool ReasonableYear(long long year) { return year >= kFirstYear && year <= kLastYear; }

std::string Lines(long long count, const std::string& what) { return std::to_string(count) + " " + what; }

}  // namespace

PackCheck::PackCheck(CheckReport& report)
    : report_(&report), headerKind_(KindCp866(record_format::kHeaderKind)),
      individualKind_(KindCp866(record_format::kIndividualKind))
{
    for (const std::string& kind : line_layouts::PackKinds(Version::V0400))
        recordKinds_.push_back(KindCp866(kind));
}

void PackCheck::Add(long long line, int column, Severity level, FindingKind kind, std::string text)
{
    report_->Add(Finding{line, column, level, kind, std::move(text)});
}

template <class Fields>
void PackCheck::Observe(void (PackObserver::*tell)(const ObservedLine&), const Fields& fields, const Layout& layout,
                        long long number) const
{
    if (observer_ != nullptr)
        (observer_->*tell)(ObservedLine(fields, layout, number));
}

// The НЧСЛ line of the quick shape that starts at `p`, read up to its second amount: `p` then
// stands where that amount ended (the line's end, or its CR in the reader's block).
[[gnu::always_inline]] inline bool PackCheck::QuickRead(const char*& p, const char* end, int& month,
                                                        std::array<std::int64_t, 2>& amounts) const
{
    if (!quickEarnings_ || stopped_ || !record_.Open || record_.WorkSeen != 0 || record_.SubLines.Value
        || record_.SubLinesSeen != 0)
        return false;
    // The kind and its comma, `"НЧСЛ",`, compared as one word.
    if (end - p < static_cast<std::ptrdiff_t>(sizeof earningsWord_.Prefix)
        || (byte_words::Load(p) & earningsWord_.Mask) != earningsWord_.Prefix)
        return false;
    p += earningsLayout_->NameCp866.size() + 1;
    month = 0;
    const char* const digits = p;
    for (; p != end && static_cast<unsigned char>(*p) - 48U <= 9 && p - digits < 2; ++p)
        month = month * 10 + (*p - '0');
    if (p == digits || p == end || *p != ',')
        return false;
    return ReadKopecks(++p, end, amounts[0]) && p != end && *p == ',' && ReadKopecks(++p, end, amounts[1]);
}

[[gnu::always_inline]] inline bool PackCheck::QuickApply(int month, const std::array<std::int64_t, 2>& amounts)
{
    // The rules of Month, where none of them has anything to say.
    if (month < 1 || month > 12)
        return false;
    const unsigned bit = 1U << month;
    if ((record_.MonthsSeen & bit) != 0 || month < record_.LastMonth
        || (record_.PeriodStart != 0 && (month < record_.FirstMonth || month > record_.LastPeriodMonth)))
        return false;
    ++record_.EarningsSeen;
    record_.MonthsSeen |= bit;
    record_.LastMonth = month;
    for (std::size_t i = 0; i < amounts.size(); ++i)
        if (AddOverflows(record_.LineSums[i], amounts[i]))
            record_.SumsOk = false;
    return true;
}

bool PackCheck::QuickLine(std::string_view line)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    int month = 0;
    std::array<std::int64_t, 2> amounts{};
    return QuickRead(p, end, month, amounts) && p == end && QuickApply(month, amounts);
}

std::size_t PackCheck::QuickLineAhead(std::string_view bytes)
{
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* p = begin;
    int month = 0;
    std::array<std::int64_t, 2> amounts{};
    // Ended by CR LF, both in `bytes`: any other line end is the byte screen's to judge.
    if (!QuickRead(p, end, month, amounts) || end - p < 2 || p[0] != '\r' || p[1] != '\n'
        || !QuickApply(month, amounts))
        return 0;
    return static_cast<std::size_t>(p - begin);
}

void PackCheck::Line(std::string_view line, long long number)
{
    if (stopped_)
        return;
    if (number <= record_format::kHeadLines)
        Head(SplitLine(line), line, number);
    else
        Body(line, number);
}

namespace {

// A count, code or year in field k, and an amount: read by the judge already, or from the
// split line.
std::optional<long long> NumberAt(const SplitLine& fields, int k) { return ParseCount(fields.Field(k)); }
std::optional<long long> NumberAt(const LineJudge& fields, int k) { return fields.Number(k); }
std::optional<std::int64_t> AmountAt(const SplitLine& fields, int k) { return ParseKopecks(fields.Field(k)); }
std::optional<std::int64_t> AmountAt(const LineJudge& fields, int k) { return fields.Amount(k); }
std::optional<int> DateAt(const SplitLine& fields, int k)
{
    bool formOk = false;
    return ParseDate(fields.Field(k), formOk);
}
std::optional<int> DateAt(const LineJudge& fields, int k) { return fields.Date(k); }

// The line judged in one pass when it has its layout's number of fields, else split for the
// full check (which tells the wrong count).
template <class Check> void WithFields(LineJudge& judge, std::string_view line, Check check)
{
    if (judge.Judge(line))
        check(std::as_const(judge));
    else
        check(SplitLine(line));
}

}  // namespace

void PackCheck::FieldFinding(std::string_view value, int column, const line_layouts::FieldLayout& field, Severity level,
                             long long number)
{
    auto problem = CheckFieldForm(value, field, false);
    if (!problem)
        return;
    const bool shown = !report_->Full(problem->Kind);
    if (shown)
        problem = CheckFieldForm(value, field, true);
    Add(number, column, field.Guessed ? Severity::Warning : level, problem->Kind,
        shown ? FieldName(field) + ": " + problem->Text : std::string());
}

bool PackCheck::CheckLine(const LineJudge& fields, const Layout& layout, long long number, bool guessed)
{
    guessed = guessed || layout.Guessed;
    const Severity level = guessed ? Severity::Warning : Severity::Error;
    // The judge has the layout's count; only its doubtful fields may hold a finding.
    for (std::uint64_t doubtful = fields.Doubtful(); doubtful != 0; doubtful &= doubtful - 1) {
        const int k = std::countr_zero(doubtful) + 1;
        FieldFinding(fields.Field(k), fields.Column(k), layout.Field(k), level, number);
    }
    CheckControlNumbers(fields, layout, number, guessed);
    return true;
}

std::optional<std::int64_t> PackCheck::LineAmount(const SplitLine& /*fields*/, int k) const
{
    return lineAmounts_[static_cast<std::size_t>(k - 1)];
}

std::optional<std::int64_t> PackCheck::LineAmount(const LineJudge& fields, int k) { return fields.Amount(k); }

bool PackCheck::CheckLine(const SplitLine& fields, const Layout& layout, long long number, bool guessed)
{
    guessed = guessed || layout.Guessed;
    const Severity level = guessed ? Severity::Warning : Severity::Error;
    if (fields.Count() != layout.FieldCount) {
        const std::string what = layout.Name.empty() ? "льготная строка" : "строка «" + layout.Name + "»";
        Add(number, 1, level, FindingKind::FieldCount,
            what + " формата " + std::string(line_layouts::VersionName(layout.LayoutVersion)) + ": полей "
                + std::to_string(fields.Count()) + ", а нужно " + std::to_string(layout.FieldCount)
                + (fields.Count() > layout.FieldCount ? " (возможно, запятая внутри текста или суммы)" : ""));
        return false;
    }
    // The count matches, so every field of the layout is there (and FieldCount is Fields.size()).
    for (int k = 2; k <= layout.FieldCount; ++k) {
        const auto& field = layout.Fields[static_cast<std::size_t>(k - 1)];
        const std::string_view value = fields.Field(k);
        if (field.Type == FieldType::Amount && k <= SplitLine::kKept) {
            // Read once: the rules that sum the line's amounts take them from here.
            auto& amount = lineAmounts_[static_cast<std::size_t>(k - 1)];
            amount = ParseKopecks(value);
            if (amount)
                continue;
        } else if (FormSound(value, field)) {
            continue;
        }
        FieldFinding(value, fields.Column(k), field, level, number);
    }
    CheckControlNumbers(fields, layout, number, guessed);
    return true;
}

template <class Fields>
void PackCheck::CheckControlNumbers(const Fields& fields, const Layout& layout, long long number, bool guessed)
{
    if ((layout.FieldOf(Role::Insured) | layout.FieldOf(Role::Inn) | layout.FieldOf(Role::Kpp)
         | layout.FieldOf(Role::RegistrationNumber))
        == 0)
        return;  // most lines: none of the fields with control digits
    const Severity level = guessed ? Severity::Warning : Severity::Error;
    for (const Role role : {Role::Insured, Role::Inn, Role::Kpp, Role::RegistrationNumber}) {
        if (layout.FieldOf(role) == 0)
            continue;
        const auto& field = layout.Field(layout.FieldOf(role));
        const std::string_view value = fields.Field(field.Number);
        const int column = fields.Column(field.Number);
        if (field.FieldRole == Role::Insured) {
            // The rule the conversion's warnings use; a missing or misshapen number is told
            // by the field's form.
            const InsuranceNumberCheck check = CheckRequiredInsuranceNumber(value);
            if (check.Fault == InsuranceNumberFault::WrongControl)
                Add(number, column, level, FindingKind::ControlNumber,
                    FieldName(field) + ": " + ShownValue(value) + " — контрольное число "
                        + std::string(check.Number.substr(kInsuranceNumberLength - 2))
                        + ", а по первым девяти цифрам должно быть " + (check.Expected < 10 ? "0" : "")
                        + std::to_string(check.Expected));
            else if (check.Fault == InsuranceNumberFault::AllZeros)
                Add(number, column, Severity::Warning, FindingKind::ControlNumber,
                    FieldName(field) + ": " + ShownValue(value) + " — номер из одних нулей не может быть верным");
        } else if (field.FieldRole == Role::Inn || field.FieldRole == Role::Kpp) {
            const std::string_view inner = Unquoted(value).value_or(value);
            if (inner.empty() || inner == "0")
                continue;  // told as a missing value
            const auto doubt = field.FieldRole == Role::Inn ? InnDoubt(inner) : KppDoubt(inner);
            if (doubt)
                Add(number, column, level, FindingKind::ControlNumber,
                    FieldName(field) + ": " + ShownValue(value) + " — " + doubt->Reason);
        } else if (field.FieldRole == Role::RegistrationNumber) {
            const std::string_view inner = Unquoted(value).value_or(value);
            const bool shaped = inner.size() == 14 && inner[3] == '-' && inner[7] == '-'
                && std::count_if(inner.begin(), inner.end(), [](char c) { return c >= '0' && c <= '9'; }) == 12;
            if (!inner.empty() && !shaped)
                Add(number, column, Severity::Warning, FindingKind::FieldForm,
                    FieldName(field) + ": " + ShownValue(value) + " — обычно пишут 3-3-6 цифр, «060-055-023456»");
        }
    }
}

template <typename T, class Fields, class Parse>
PackCheck::Stated<T> PackCheck::StatedAt(const Fields& fields, const Layout& layout, Role role, long long number,
                                         Parse parse)
{
    Stated<T> stated;
    const int k = layout.FieldOf(role);
    if (k == 0)
        return stated;
    stated.Value = parse(fields, k);
    stated.Line = number;
    stated.Column = fields.Column(k);
    stated.Field = &layout.Field(k);
    return stated;
}

template <class Fields>
PackCheck::Declared PackCheck::DeclaredAt(const Fields& fields, const Layout& layout, Role role, long long number)
{
    return StatedAt<long long>(fields, layout, role, number,
                               [](const Fields& line, int k) { return NumberAt(line, k); });
}

template <class Fields>
PackCheck::Written PackCheck::WrittenAt(const Fields& fields, const Layout& layout, Role role, long long number)
{
    return StatedAt<std::int64_t>(fields, layout, role, number,
                                  [](const Fields& line, int k) { return AmountAt(line, k); });
}

void PackCheck::CompareSum(const Written& written, std::int64_t sum, std::string_view what)
{
    if (!written.Value || *written.Value == sum)
        return;
    const std::int64_t difference = std::max(*written.Value, sum) - std::min(*written.Value, sum);
    const bool withinRouble = difference >= 0 && difference <= kRouble;
    Add(written.Line, written.Column, withinRouble ? Severity::Warning : Severity::Error, FindingKind::Sum,
        FieldName(*written.Field) + ": " + FormatKopecks(*written.Value) + ", а " + std::string(what) + " "
            + FormatKopecks(sum) + " (расхождение " + FormatKopecks(difference) + ")"
            + (withinRouble ? "; фонд допускает расхождение до рубля" : ""));
}

void PackCheck::CompareCount(const Declared& declared, long long seen, std::string_view what)
{
    if (!declared.Value || *declared.Value == seen)
        return;
    Add(declared.Line, declared.Column, Severity::Error, FindingKind::Count,
        FieldName(*declared.Field) + ": " + std::to_string(*declared.Value) + ", а " + std::string(what) + " "
            + std::to_string(seen));
}

// --- The head -------------------------------------------------------------------------------

void PackCheck::Head(const SplitLine& fields, std::string_view line, long long number)
{
    static constexpr std::array<LineKind, 4> kHeadKinds = {LineKind::Header, LineKind::Insurer, LineKind::Pack,
                                                           LineKind::PackType};
    const LineKind kind = kHeadKinds[static_cast<std::size_t>(number - 1)];
    if (number == 1) {
        if (fields.Field(1) != headerKind_) {
            Add(1, 1, Severity::Error, FindingKind::Head,
                "строка 1: " + ShownKind(fields.Field(1)) + ", а нужен заголовок «ЗГЛВ»; дальше файл не проверялся");
            stopped_ = true;
            return;
        }
        if (!line_layouts::VersionOf(fields.Field(2), version_)) {
            Add(1, fields.Column(2), Severity::Error, FindingKind::Head,
                "поле 2 (версия формата): " + ShownValue(fields.Field(2))
                    + " — проверяются версии 04.00, 03.xx и 02.xx; дальше файл не проверялся");
            stopped_ = true;
            return;
        }
    }
    const Layout& layout = HeadLayout(version_, kind);
    if (fields.Field(1) != layout.NameCp866) {
        Add(number, 1, Severity::Error, FindingKind::Head,
            "строка " + std::to_string(number) + " заголовка: " + ShownKind(fields.Field(1)) + ", а нужна строка «"
                + layout.Name + "»");
        if (kind == LineKind::PackType) {
            stopped_ = true;  // the kind of the records is unknown
            return;
        }
    } else {
        Observe(&PackObserver::HeadLine, fields, layout, number);
        CheckLine(fields, layout, number);
    }
    (void)line;
    if (kind == LineKind::Pack && fields.Count() == layout.FieldCount) {
        packLine_ = number;
        const std::array<Role, 5> totals = {Role::PackAccrued, Role::PackSickLeave, Role::PackContribution1,
                                            Role::PackContribution2, Role::PackContribution3};
        for (std::size_t i = 0; i < totals.size(); ++i)
            packTotals_[i] = WrittenAt(fields, layout, totals[i], number);
        packCode_ = DeclaredAt(fields, layout, Role::PackPeriodCode, number);
        packYear_ = DeclaredAt(fields, layout, Role::PackPeriodYear, number);
        dataYear_ = DeclaredAt(fields, layout, Role::DataYear, number);
    }
    if (kind == LineKind::PackType) {
        const int k = layout.FieldOf(Role::TypeKind);
        const auto inner = Unquoted(fields.Field(k));
        packKind_ = inner ? Cp866ToUtf8(*inner) : std::string();
        recordLayout_ = line_layouts::RecordLayout(version_, packKind_);
        if (recordLayout_ == nullptr) {
            stopped_ = true;  // told by the field's allowed values
            return;
        }
        if (fields.Count() == layout.FieldCount)
            typeCount_ = DeclaredAt(fields, layout, Role::TypeCount, number);
        if (typeCount_.Value && *typeCount_.Value > 0)
            insured_.Reserve(static_cast<std::size_t>(std::min(*typeCount_.Value, 1LL << 40)));
        HeadEnd();
    }
}

// What the pack line says about the period, once the kind of the records is known.
void PackCheck::HeadEnd()
{
    headDone_ = true;
    earningsLayout_ = &BodyLayout(version_, LineKind::Earnings);
    workLayout_ = &BodyLayout(version_, LineKind::Work);
    monthTotalLayout_ = &BodyLayout(version_, LineKind::MonthTotal);
    // Every record of the pack has the pack's layout: what may stand under it is known once.
    holdsEarnings_ = line_layouts::MayHoldLine(recordLayout_->Name, LineKind::Earnings);
    holdsWork_ = line_layouts::MayHoldLine(recordLayout_->Name, LineKind::Work);
    holdsMonthTotals_ = line_layouts::MayHoldLine(recordLayout_->Name, LineKind::MonthTotal);
    individualPack_ = packKind_ != record_format::kSummaryKind;
    const Layout& earnings = *earningsLayout_;
    const auto plain = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0x20 && (byte < 0xB0 || byte > 0xDF);
        });
    };
    earningsWord_ = KindWord(earnings.NameCp866);
    recordWord_ = KindWord(recordLayout_->NameCp866);
    workWord_ = KindWord(workLayout_->NameCp866);
    monthTotalWord_ = KindWord(monthTotalLayout_->NameCp866);
    quickEarnings_ = observer_ == nullptr && holdsEarnings_ && earningsWord_.Usable && earnings.FieldCount == 4
        && earnings.FieldOf(Role::Month) == 2 && earnings.FieldOf(Role::MonthAccrued) == 3
        && earnings.FieldOf(Role::MonthSickLeave) == 4 && earnings.Field(2).Type == FieldType::Number
        && earnings.Field(2).Allowed.empty() && (earnings.Field(2).MaxLength == 0 || earnings.Field(2).MaxLength >= 2)
        && earnings.Field(3).Type == FieldType::Amount && earnings.Field(4).Type == FieldType::Amount
        && plain(earnings.NameCp866);
    recordJudge_ = LineJudge(*recordLayout_);
    earningsJudge_ = LineJudge(*earningsLayout_);
    workJudge_ = LineJudge(*workLayout_);
    monthTotalJudge_ = LineJudge(*monthTotalLayout_);
    if (version_ != Version::V0400 || packLine_ == 0)
        return;
    const auto warnIfNotZero = [&](const Declared& field) {
        if (field.Value && *field.Value != 0)
            Add(field.Line, field.Column, Severity::Warning, FindingKind::Period,
                FieldName(*field.Field) + ": " + std::to_string(*field.Value) + ", а для пачки «" + packKind_
                    + "» здесь пишут 0");
    };
    const auto needYear = [&](const Declared& field) {
        if (field.Value && !ReasonableYear(*field.Value))
            Add(field.Line, field.Column, Severity::Error, FindingKind::Period,
                FieldName(*field.Field) + ": " + std::to_string(*field.Value) + " — нужен год от "
                    + std::to_string(kFirstYear) + " до " + std::to_string(kLastYear));
    };
    if (packKind_ == "ИН41" || packKind_ == "ИН42") {
        needYear(dataYear_);
        warnIfNotZero(packCode_);
        warnIfNotZero(packYear_);
    } else {
        needYear(packYear_);
        warnIfNotZero(dataYear_);
    }
}

// --- The body -------------------------------------------------------------------------------

PackCheck::KindWord::KindWord(const std::string& nameCp866)
{
    const std::string prefix = nameCp866 + ",";
    Usable = byte_words::kUsable && !nameCp866.empty() && prefix.size() <= sizeof Prefix;
    if (!Usable)
        return;
    Mask = ~std::uint64_t{0} >> (8 * (sizeof Prefix - prefix.size()));
    std::array<char, sizeof Prefix> bytes{};
    std::copy(prefix.begin(), prefix.end(), bytes.begin());
    Prefix = byte_words::Load(bytes.data());
}

bool PackCheck::OfKind(std::string_view line, const KindWord& word, const std::string& nameCp866)
{
    if (word.Usable && line.size() >= sizeof word.Prefix)
        return (byte_words::Load(line.data()) & word.Mask) == word.Prefix;
    return line.substr(0, line.find(',')) == nameCp866;
}

void PackCheck::Body(std::string_view line, long long number)
{
    if (!headDone_)
        return;
    // The kinds in the order they are met (most lines are НЧСЛ): one comparison for most lines.
    const bool isEarnings = OfKind(line, earningsWord_, earningsLayout_->NameCp866);
    const bool isRecord = !isEarnings && OfKind(line, recordWord_, recordLayout_->NameCp866);
    const bool isWork = !isEarnings && !isRecord && OfKind(line, workWord_, workLayout_->NameCp866);
    const bool isMonthTotal =
        !isEarnings && !isRecord && !isWork && OfKind(line, monthTotalWord_, monthTotalLayout_->NameCp866);
    bool known = isRecord || isEarnings || isWork || isMonthTotal;
    // Field 1 as it stands, for the other kinds and for what is said of them.
    const std::string_view kind = known ? std::string_view() : line.substr(0, line.find(','));
    const bool isHeader = !known && kind == headerKind_;
    const bool otherRecord = !known && !isHeader
        && (kind == individualKind_ || std::find(recordKinds_.begin(), recordKinds_.end(), kind) != recordKinds_.end());
    known = known || isHeader || otherRecord;

    if (record_.SubLines.Value && record_.SubLinesSeen < *record_.SubLines.Value && !known && !line.empty()) {
        SubLine(SplitLine(line), number);
        return;
    }
    CloseSubLines();
    if (line.empty()) {
        Add(number, 1, Severity::Error, FindingKind::Placement, "пустая строка внутри пачки");
        return;
    }
    if (isHeader) {
        Add(number, 1, Severity::Error, FindingKind::Head,
            "второй заголовок «ЗГЛВ»: в файле вторая пачка, а фонд принимает одну пачку в файле; вторая пачка не "
            "проверялась");
        FinishPack();
        stopped_ = true;
        return;
    }
    if (isRecord) {
        WithFields(recordJudge_, line, [&](const auto& fields) { StartRecord(fields, number); });
        return;
    }
    if (otherRecord) {
        Add(number, 1, Severity::Error, FindingKind::Placement,
            "запись " + ShownKind(kind) + " в пачке «" + packKind_ + "» (строка 4 называет вид документов пачки)");
        return;
    }
    if (!isEarnings && !isWork && !isMonthTotal) {
        Add(number, 1, Severity::Error, FindingKind::Placement,
            "строка вида " + ShownKind(kind) + " не относится к пачке «" + packKind_ + "»");
        return;
    }
    const std::string& lineName = (isEarnings ? earningsLayout_ : isWork ? workLayout_ : monthTotalLayout_)->Name;
    if (!record_.Open) {
        Add(number, 1, Severity::Error, FindingKind::Placement,
            "строка «" + lineName + "» до первой записи пачки: она должна стоять под своей записью");
        return;
    }
    if (!(isEarnings ? holdsEarnings_ : isWork ? holdsWork_ : holdsMonthTotals_)) {
        Add(number, 1, Severity::Error, FindingKind::Placement,
            "строка «" + lineName + "» не бывает под записью «" + record_.RecordLayout->Name + "»");
        return;
    }
    if (isEarnings)
        WithFields(earningsJudge_, line, [&](const auto& fields) { EarningsLine(fields, number); });
    else if (isWork)
        WithFields(workJudge_, line, [&](const auto& fields) { WorkLine(fields, number); });
    else
        WithFields(monthTotalJudge_, line, [&](const auto& fields) { MonthTotalLine(fields, number); });
}

template <class Fields> void PackCheck::StartRecord(const Fields& fields, long long number)
{
    CloseRecord();
    if (recordsBefore_ == kRecordsUnknown) {
        // The first record of a later part: its document number tells how many came before.
        const auto documentNumber = NumberAt(fields, recordLayout_->FieldOf(Role::DocumentNumber));
        recordsBefore_ = documentNumber && *documentNumber >= 1 ? *documentNumber - 1 : kRecordsUntold;
        records_ = recordsBefore_;
    }
    ++records_;
    static_assert(std::is_trivially_destructible_v<OpenRecord>);
    std::construct_at(&record_);  // a fresh record in place, not built aside and copied
    record_.Open = true;
    const Layout& layout = *recordLayout_;
    record_.RecordLayout = &layout;
    Observe(&PackObserver::Record, fields, layout, number);
    record_.FieldsOk = CheckLine(fields, layout, number);
    if (!record_.FieldsOk) {
        recordSumsOk_ = false;  // its amounts cannot be told apart
        return;
    }
    const auto at = [&](Role role) { return fields.Field(layout.FieldOf(role)); };
    const auto columnOf = [&](Role role) { return fields.Column(layout.FieldOf(role)); };

    if (const auto documentNumber = NumberAt(fields, layout.FieldOf(Role::DocumentNumber));
        documentNumber && *documentNumber != records_)
        Add(number, columnOf(Role::DocumentNumber), Severity::Error, FindingKind::Count,
            FieldName(layout.Field(layout.FieldOf(Role::DocumentNumber))) + ": " + std::to_string(*documentNumber)
                + ", а по порядку нужен " + std::to_string(records_)
                + " (документы пачки нумеруются 1, 2, 3 … без повторов)");

    if (layout.FieldOf(Role::Surname) != 0 && at(Role::Surname) == "\"\"" && at(Role::FirstName) == "\"\"")
        Add(number, columnOf(Role::Surname), Severity::Error, FindingKind::RequiredValue,
            "поля " + std::to_string(layout.FieldOf(Role::Surname)) + " и "
                + std::to_string(layout.FieldOf(Role::FirstName))
                + " (фамилия и имя) пусты: нужно хотя бы одно из них");

    if (layout.FieldOf(Role::Insured) != 0) {
        const std::string_view insured = at(Role::Insured);
        const auto inner = Unquoted(insured);
        if (inner && inner->size() == 14 && !insured_.Insert(InsuredKey(*inner)))
            Add(number, columnOf(Role::Insured), Severity::Warning, FindingKind::ControlNumber,
                FieldName(layout.Field(layout.FieldOf(Role::Insured))) + ": " + ShownValue(insured)
                    + " уже встречался выше в этой пачке");
    }

    // The record's period: its code and year, or a whole year.
    const auto year = NumberAt(fields, layout.FieldOf(Role::PeriodYear));
    const auto code = layout.FieldOf(Role::PeriodCode) != 0 ? NumberAt(fields, layout.FieldOf(Role::PeriodCode))
                                                            : std::optional<long long>(0);
    if (year && !ReasonableYear(*year)) {
        Add(number, columnOf(Role::PeriodYear), Severity::Error, FindingKind::Period,
            FieldName(layout.Field(layout.FieldOf(Role::PeriodYear))) + ": " + std::to_string(*year)
                + " — нужен год от " + std::to_string(kFirstYear) + " до " + std::to_string(kLastYear));
    } else if (year && code && PeriodMonths(*code, record_.FirstMonth, record_.LastPeriodMonth)) {
        record_.PeriodStart = static_cast<int>(*year) * 10000 + record_.FirstMonth * 100 + 1;
        const int lastDay = record_.LastPeriodMonth == 6 || record_.LastPeriodMonth == 9 ? 30 : 31;
        record_.PeriodEnd = static_cast<int>(*year) * 10000 + record_.LastPeriodMonth * 100 + lastDay;
        const bool yearly = layout.FieldOf(Role::PeriodCode) == 0;
        const auto& packYear = yearly ? dataYear_.Value : packYear_.Value;
        const auto& packCode = packCode_.Value;
        const bool differs = yearly ? (packYear && *packYear != *year)
                                    : (packCode && packYear && (*packCode != *code || *packYear != *year));
        if (version_ == Version::V0400 && differs)
            Add(number, columnOf(yearly ? Role::PeriodYear : Role::PeriodCode), Severity::Warning, FindingKind::Period,
                FieldName(layout.Field(layout.FieldOf(yearly ? Role::PeriodYear : Role::PeriodCode))) + ": "
                    + (yearly ? std::to_string(*year) + ", а в строке " + std::to_string(packLine_)
                               + " (ПАЧК) год данных " + std::to_string(*packYear)
                              : "код " + std::to_string(*code) + ", год " + std::to_string(*year) + ", а в строке "
                               + std::to_string(packLine_) + " (ПАЧК): код " + std::to_string(*packCode) + ", год "
                               + std::to_string(*packYear)));
    }
    // ИН42 names a period of its own.
    if (layout.FieldOf(Role::WorkStart) != 0) {
        const auto start = DateAt(fields, layout.FieldOf(Role::WorkStart));
        const auto end = DateAt(fields, layout.FieldOf(Role::WorkEnd));
        if (start && end && *start > *end)
            Add(number, columnOf(Role::WorkStart), Severity::Error, FindingKind::Period,
                FieldName(layout.Field(layout.FieldOf(Role::WorkStart))) + ": " + FormatDate(*start)
                    + " — позже конца периода " + FormatDate(*end));
    }

    record_.Earnings = DeclaredAt(fields, layout, Role::EarningsLineCount, number);
    record_.Work = DeclaredAt(fields, layout, Role::WorkLineCount, number);
    record_.MonthTotals = DeclaredAt(fields, layout, Role::SummaryLineCount, number);
    record_.Amounts = {WrittenAt(fields, layout, Role::Accrued, number),
                       WrittenAt(fields, layout, Role::SickLeave, number)};
    if (individualPack_) {
        const std::array<Role, 5> summed = {Role::Accrued, Role::SickLeave, Role::Contribution1, Role::Contribution2,
                                            Role::Contribution3};
        for (std::size_t i = 0; i < summed.size(); ++i) {
            const int k = layout.FieldOf(summed[i]);
            if (k == 0)
                continue;  // not in this layout
            const auto value = i < record_.Amounts.size() ? record_.Amounts[i].Value : AmountAt(fields, k);
            // An amount that cannot be read is told as such; the pack's totals are then not compared.
            if (!value || AddOverflows(recordSums_[i], *value))
                recordSumsOk_ = false;
            sumsLarge_ = sumsLarge_ || recordSums_[i] >= kLargeSum || recordSums_[i] <= -kLargeSum;
        }
    }
}

// НЧСЛ and ОБЩС: one month each, its amounts summed for the record.
template <class Fields>
void PackCheck::Month(const Fields& fields, const Layout& layout, long long number, bool individual)
{
    const int k = layout.FieldOf(Role::Month);
    const auto month = NumberAt(fields, k);
    if (month && (*month < 1 || *month > 12)) {
        Add(number, fields.Column(k), Severity::Error, FindingKind::FieldForm,
            FieldName(layout.Field(k)) + ": " + std::to_string(*month) + " — нужен месяц от 1 до 12");
    } else if (month) {
        const int m = static_cast<int>(*month);
        const unsigned bit = 1U << m;
        if (record_.MonthsSeen & bit)
            Add(number, fields.Column(k), Severity::Warning, FindingKind::Period,
                FieldName(layout.Field(k)) + ": месяц " + std::to_string(m) + " уже был под этой записью");
        else if (individual && m < record_.LastMonth)
            Add(number, fields.Column(k), Severity::Warning, FindingKind::Period,
                FieldName(layout.Field(k)) + ": месяц " + std::to_string(m) + " после месяца "
                    + std::to_string(record_.LastMonth) + " — месяцы идут по возрастанию");
        if (record_.PeriodStart != 0 && (m < record_.FirstMonth || m > record_.LastPeriodMonth))
            Add(number, fields.Column(k), Severity::Warning, FindingKind::Period,
                FieldName(layout.Field(k)) + ": месяц " + std::to_string(m) + " вне отчётного периода записи (месяцы "
                    + std::to_string(record_.FirstMonth) + "–" + std::to_string(record_.LastPeriodMonth) + ")");
        record_.MonthsSeen |= bit;
        record_.LastMonth = std::max(record_.LastMonth, m);
    }
    const std::array<Role, 2> amounts = {Role::MonthAccrued, Role::MonthSickLeave};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const int field = layout.FieldOf(amounts[i]);
        const auto amount = field > 0 && field <= SplitLine::kKept && layout.Field(field).Type == FieldType::Amount
            ? LineAmount(fields, field)  // read by CheckLine or the judge
            : ParseKopecks(fields.Field(field));
        if (!amount || AddOverflows(record_.LineSums[i], *amount))
            record_.SumsOk = false;
    }
}

template <class Fields> void PackCheck::EarningsLine(const Fields& fields, long long number)
{
    ++record_.EarningsSeen;
    if (record_.WorkSeen > 0)
        Add(number, 1, Severity::Error, FindingKind::Placement,
            "строка «НЧСЛ» после строк стажа: строки НЧСЛ записи стоят перед её строками стажа");
    const Layout& layout = *earningsLayout_;
    Observe(&PackObserver::Month, fields, layout, number);
    if (CheckLine(fields, layout, number))
        Month(fields, layout, number, true);
    else
        record_.SumsOk = false;
}

template <class Fields> void PackCheck::MonthTotalLine(const Fields& fields, long long number)
{
    ++record_.MonthTotalsSeen;
    const Layout& layout = *monthTotalLayout_;
    Observe(&PackObserver::MonthTotal, fields, layout, number);
    if (CheckLine(fields, layout, number))
        Month(fields, layout, number, false);
    else
        record_.SumsOk = false;
}

template <class Fields> void PackCheck::WorkLine(const Fields& fields, long long number)
{
    ++record_.WorkSeen;
    Version layoutVersion = version_;
    bool guessed = false;
    // 02.40 work lines copied unchanged under a converted record: nobody knows whether the fund took them.
    if (version_ == Version::V0400 && fields.Count() != workLayout_->FieldCount
        && record_.RecordLayout->Name == record_format::kKind2000
        && fields.Count() == BodyLayout(Version::V0240, LineKind::Work).FieldCount) {
        layoutVersion = Version::V0240;
        guessed = true;
        Add(number, 1, Severity::Warning, FindingKind::FieldCount,
            "строка «СТАЖ» из 16 полей, как в формате 02.40, а в 04.00 их 17: неизвестно, примет ли фонд такую строку");
    }
    const Layout& layout = layoutVersion == version_ ? *workLayout_ : BodyLayout(layoutVersion, LineKind::Work);
    record_.SubVersion = layoutVersion;
    Observe(&PackObserver::WorkPeriod, fields, layout, number);
    if (!CheckLine(fields, layout, number, guessed))
        return;
    const Severity level = guessed || layout.Guessed ? Severity::Warning : Severity::Error;
    const auto columnOf = [&](Role role) { return fields.Column(layout.FieldOf(role)); };

    if (const auto workNumber = NumberAt(fields, layout.FieldOf(Role::WorkNumber))) {
        if (*workNumber <= record_.LastWorkNumber)
            Add(number, columnOf(Role::WorkNumber), Severity::Warning, FindingKind::Count,
                FieldName(layout.Field(layout.FieldOf(Role::WorkNumber))) + ": " + std::to_string(*workNumber)
                    + " после " + std::to_string(record_.LastWorkNumber) + " — номера периодов идут по возрастанию");
        record_.LastWorkNumber = *workNumber;
    }
    const auto start = DateAt(fields, layout.FieldOf(Role::WorkStart));
    const auto end = DateAt(fields, layout.FieldOf(Role::WorkEnd));
    if (start && end) {
        if (*start > *end)
            Add(number, columnOf(Role::WorkStart), level, FindingKind::Period,
                FieldName(layout.Field(layout.FieldOf(Role::WorkStart))) + ": " + FormatDate(*start)
                    + " — позже конца периода " + FormatDate(*end));
        if (record_.PeriodStart != 0 && (*start < record_.PeriodStart || *end > record_.PeriodEnd)) {
            const Role outside =
                *start < record_.PeriodStart || *start > record_.PeriodEnd ? Role::WorkStart : Role::WorkEnd;
            Add(number, columnOf(outside), level, FindingKind::Period,
                FieldName(layout.Field(layout.FieldOf(outside))) + ": период стажа " + FormatDate(*start) + "–"
                    + FormatDate(*end) + " выходит за отчётный период записи " + FormatDate(record_.PeriodStart) + "–"
                    + FormatDate(record_.PeriodEnd));
        }
        if (record_.LastWorkEnd != 0 && *start <= record_.LastWorkEnd)
            Add(number, columnOf(Role::WorkStart), level, FindingKind::Period,
                FieldName(layout.Field(layout.FieldOf(Role::WorkStart))) + ": " + FormatDate(*start)
                    + " — период пересекается с предыдущим, который идёт до " + FormatDate(record_.LastWorkEnd));
        record_.LastWorkEnd = std::max(record_.LastWorkEnd, *end);
    }
    record_.SubLines = DeclaredAt(fields, layout, Role::SubLineCount, number);
    record_.SubLinesSeen = 0;
    if (record_.SubLines.Value && *record_.SubLines.Value > kMaxSubLines) {
        Add(number, record_.SubLines.Column, level, FindingKind::FieldForm,
            FieldName(*record_.SubLines.Field) + ": " + std::to_string(*record_.SubLines.Value) + " — не больше "
                + std::to_string(kMaxSubLines));
        record_.SubLines.Value = std::min(*record_.SubLines.Value, kMaxSubLines);
    }
}

void PackCheck::SubLine(const SplitLine& fields, long long number)
{
    ++record_.SubLinesSeen;
    const Layout& layout = BodyLayout(record_.SubVersion, LineKind::WorkSub);
    Observe(&PackObserver::WorkSubLine, fields, layout, number);
    CheckLine(fields, layout, number, record_.SubVersion != version_);
}

void PackCheck::CloseSubLines()
{
    if (!record_.SubLines.Value && record_.SubLinesSeen == 0)
        return;  // the common case, on every line
    if (record_.SubLines.Value)
        CompareCount(record_.SubLines, record_.SubLinesSeen, "льготных строк за ней");
    record_.SubLines = Declared();
    record_.SubLinesSeen = 0;
}

void PackCheck::CloseRecord()
{
    if (!record_.Open)
        return;
    CloseSubLines();
    record_.Open = false;
    if (!record_.FieldsOk)
        return;
    CompareCount(record_.Earnings, record_.EarningsSeen, "строк НЧСЛ под записью");
    CompareCount(record_.Work, record_.WorkSeen, "строк стажа под записью");
    CompareCount(record_.MonthTotals, record_.MonthTotalsSeen, "строк ОБЩС под записью");
    const bool summary = record_.RecordLayout->Name == record_format::kSummaryKind;
    const bool hasMonthLines = holdsEarnings_ || summary;
    if (!hasMonthLines || !record_.SumsOk)
        return;
    const long long monthLines = summary ? record_.MonthTotalsSeen : record_.EarningsSeen;
    const std::string_view what = summary ? "сумма по строкам ОБЩС" : "сумма по строкам НЧСЛ записи";
    for (std::size_t i = 0; i < record_.Amounts.size(); ++i) {
        const Written& written = record_.Amounts[i];
        if (monthLines > 0) {
            CompareSum(written, record_.LineSums[i], what);
        } else if (written.Value && *written.Value != 0) {
            Add(written.Line, written.Column, Severity::Warning, FindingKind::Sum,
                FieldName(*written.Field) + ": " + FormatKopecks(*written.Value) + ", а строк "
                    + (summary ? "ОБЩС" : "НЧСЛ") + " под записью нет, и суммы не с чем сверить");
        }
    }
}

void PackCheck::FinishPack()
{
    CloseRecord();
    CompareCount(typeCount_, records_, "записей «" + packKind_ + "» в пачке");
    if (!recordSumsOk_)
        return;
    for (std::size_t i = 0; i < packTotals_.size(); ++i)
        CompareSum(packTotals_[i], recordSums_[i], "сумма по записям пачки");
}

// --- A file checked in parts at once ---------------------------------------------------------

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
    for (std::size_t i = 0; i < recordSums_.size(); ++i)
        recordSums_[i] += later.recordSums_[i];  // neither is large: no overflow
    recordSumsOk_ = recordSumsOk_ && later.recordSumsOk_;
    record_ = later.record_;
}

void PackCheck::End(long long lines)
{
    if (stopped_)
        return;
    if (!headDone_) {
        Add(std::max(lines, 1LL), 1, Severity::Error, FindingKind::Head,
            "в файле " + Lines(lines, lines == 1 ? "строка" : (lines >= 2 && lines <= 4 ? "строки" : "строк"))
                + ", а заголовок пачки — это 4 строки: ЗГЛВ, РБТД, ПАЧК, ТИПД");
        return;
    }
    FinishPack();
}

}  // namespace tovrin::record_check
