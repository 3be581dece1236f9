#include "conversion/rewrite_warnings.h"

#include "conversion/end_mark_tail.h"
#include "conversion/insurer_requisites.h"
#include "conversion/requisites_check.h"
#include "conversion/source_record_layout.h"
#include "format_rules/insurance_number.h"
#include "record_check/field_values.h"
#include "record_text/field_spans.h"
#include "record_text/look_alike_kind.h"
#include "record_text/record_format.h"
#include "record_text/russian_plural.h"
#include "record_text/shown_field.h"
#include "record_text/text_encoding.h"
#include "record_text/whole_number.h"

#include <algorithm>
#include <optional>

namespace tovrin {

namespace {

namespace format = record_format;

// A lone LF in `text` has more of the text after it: what would be another line is joined.
bool JoinsMore(std::string_view text)
{
    const std::size_t lf = text.find('\n');
    return lf != std::string_view::npos && lf + 1 < text.size();
}

std::string ControlNumberText(std::string_view number, int field, int expected)
{
    return "страховой номер " + std::string(number) + " (поле " + std::to_string(field)
        + ") с неверным контрольным числом: должно быть " + (expected < 10 ? "0" : "") + std::to_string(expected)
        + ". Номер записан, как в исходном файле; проверьте его.";
}

std::string RequiredNumberText(const InsuranceNumberCheck& check, int field)
{
    const std::string at = " (поле " + std::to_string(field) + ")";
    switch (check.Fault) {
    case InsuranceNumberFault::Missing:
        return "нет страхового номера" + at + ", а он обязателен. Запись переведена как есть; впишите номер.";
    case InsuranceNumberFault::NotShaped:
        return "вместо страхового номера вида 123-456-789 01" + at + " стоит " + ShownField(check.Number)
            + ". Записано, как в исходном файле; проверьте номер.";
    case InsuranceNumberFault::AllZeros:
        return "страховой номер " + std::string(check.Number) + at
            + " из одних нулей не может быть верным. Номер записан, как в исходном файле; проверьте его.";
    case InsuranceNumberFault::WrongControl:
        return ControlNumberText(check.Number, field, check.Expected);
    case InsuranceNumberFault::None:
        break;
    }
    return {};
}

// What the fund's reader makes of such a line end, and what to do.
const std::string kRefusedLineEnd =
    " Записано в новый файл, как в исходном файле, но фонд такой файл не примет: уберите лишнее из исходного "
    "файла и переведите его ещё раз.";

std::string Offset(unsigned long long offset) { return "смещение " + std::to_string(offset) + " от начала файла"; }

// The stray bytes at the end of a line, before its CR LF: LF and NUL, named in order.
std::string StrayEndText(std::string_view line, unsigned long long start)
{
    std::size_t stray = 0;
    while (stray < line.size() && (line[line.size() - 1 - stray] == '\n' || line[line.size() - 1 - stray] == '\0'))
        ++stray;
    std::string names;
    for (const char c : line.substr(line.size() - stray))
        names += (names.empty() ? "" : ", ")
            + std::string(c == '\n' ? "перевод строки (LF, код 10)" : "нулевой байт (код 0)");
    return std::string(stray == 1 ? "перед концом строки CR LF стоит лишний байт: "
                                  : "перед концом строки CR LF стоят лишние байты: ")
        + names + " — " + (stray == 1 ? "" : "первый: ") + Offset(start + line.size() - stray) + "." + kRefusedLineEnd;
}

// The numbers from 1 to `count` that no record bore, named when there are few: where to look
// for the documents that were not found.
std::string MissingNumbersText(std::int64_t count, long long records, const std::vector<bool>& numbered)
{
    constexpr std::int64_t kNamed = 10;
    if (count <= records || count - records > kNamed)
        return {};
    std::string missing;
    std::int64_t found = 0;
    for (std::int64_t n = 1; n <= count && found <= kNamed; ++n) {
        const auto k = static_cast<std::size_t>(n);
        if (k < numbered.size() && numbered[k])
            continue;
        missing += (missing.empty() ? "" : ", ") + std::to_string(n);
        ++found;
    }
    if (found == 0 || found > kNamed)
        return {};
    return (found == 1 ? " Нет записи документа с номером " : " Нет записей документов с номерами ") + missing + ".";
}

}  // namespace

RewriteWarnings::RewriteWarnings(const std::string& sourcePath, ConversionRules rules)
    : sourcePath_(sourcePath), rules_(rules)
{
}

bool RewriteWarnings::Keeps(WarningKind kind)
{
    ++tally_.Count;
    return tally_.Counts[kind]++ < static_cast<long long>(WarningTally::kKept);
}

void RewriteWarnings::Keep(WarningKind kind, long long line, std::string text)
{
    tally_.Kept.push_back({line, std::move(text), kind});
}

void RewriteWarnings::Add(WarningKind kind, long long line, std::string text)
{
    if (Keeps(kind))
        Keep(kind, line, std::move(text));
}

void RewriteWarnings::SortByLine()
{
    std::stable_sort(tally_.Kept.begin(), tally_.Kept.end(),
                     [](const ConversionWarning& a, const ConversionWarning& b) { return a.Line < b.Line; });
}

void RewriteWarnings::SecondHead(long long number)
{
    Add(WarningKind::SecondHead, number,
        RewritesRecords(rules_) ? "второй заголовок «ЗГЛВ» внутри файла (два пакета в одном файле?): он записан "
                                  "как обычная строка, а записи обоих пакетов вошли в одни итоги."
                                : "второй заголовок «ЗГЛВ» внутри файла (два пакета в одном файле?): он записан "
                                  "как обычная строка.");
}

// The reader ends a line at CR and eats one LF after it: a stray byte beside a CR LF stays in
// a line, or makes one of its own, which the fund's reader takes as a line of its own or refuses.
void RewriteWarnings::LineEnds(std::string_view line, unsigned long long start, unsigned long long gap,
                               long long number)
{
    if (line.empty()) {
        Add(gap == 1 ? WarningKind::StrayLineEnd : WarningKind::BlankLine, number,
            gap == 1
                ? "после строки " + std::to_string(number - 1) + " стоят два возврата каретки (CR CR LF), лишний CR — "
                    + Offset(start - 1) + ": из-за него здесь пустая строка." + kRefusedLineEnd
                : "пустая строка внутри пачки (конец строки CR LF — " + Offset(start) + ")." + kRefusedLineEnd);
        return;
    }
    if (line.front() == '\n') {
        Add(WarningKind::StrayLineEnd, number,
            "строка начинается с лишнего перевода строки (LF, код 10) после конца предыдущей строки (CR LF LF), "
                + Offset(start) + ": фонд прочтёт здесь пустую строку." + kRefusedLineEnd);
        // A line of that LF alone is told once.
        line.remove_prefix(1);
        ++start;
    }
    if (!line.empty() && (line.back() == '\n' || line.back() == '\0'))
        Add(WarningKind::StrayLineEnd, number, StrayEndText(line, start));
}

// A lone LF does not end a line: an individual record after one is part of the line before
// it, neither rewritten nor added to the totals.
void RewriteWarnings::RecordAfterLoneLf(bool found, long long number)
{
    if (found && Keeps(WarningKind::RecordJoinedByLoneLf))
        Keep(WarningKind::RecordJoinedByLoneLf, number,
             "после символа перевода строки (LF) без возврата каретки (CR) начинается "
             "индивидуальная запись; она осталась частью этой строки, не переведена, и её суммы не "
             "вошли в итоги.");
}

// The head's rules drop or bury what a lone LF joined to a head line.
void RewriteWarnings::HeadJoinedByLoneLf(const std::string& line, long long number)
{
    if (!JoinsMore(line))
        return;
    const std::size_t lf = line.find('\n');
    const bool keptWhole = number == format::kInsurerLine && rules_ != ConversionRules::Year2000;
    Add(WarningKind::HeadJoinedByLoneLf, number,
        "в строке заголовка стоит символ перевода строки (LF) без возврата каретки (CR), и к ней присоединено: "
            + ShownField(std::string_view(line).substr(lf + 1)) + ". "
            + (number == format::kHeaderLine ? "Заголовок заменён новым, и присоединённое в новый файл не попало."
                   : keptWhole               ? "Присоединённое осталось внутри этой строки и не стало отдельной строкой нового файла."
                                             : "Присоединённое не стало отдельной строкой нового файла: поля, которых нет в "
                                               "новой строке заголовка, отброшены, и если там была запись, её суммы не вошли в "
                                               "итоги."));
}

// The new inventory line is written up to the totals: a lone LF that a field of source line
// 3 or of the kept line 5 brings into it stands in its middle, where a reader that ends lines
// at LF cuts it in two. A line 3 that a lone LF joins to more is told as a joined head line.
void RewriteWarnings::LfInInventoryLine(std::string_view kept, const std::string& line, long long number)
{
    const std::size_t lf = kept.find('\n');
    if (lf == std::string_view::npos || (number == format::kInventoryLine && JoinsMore(line)))
        return;
    const std::size_t begin = kept.rfind(',', lf) == std::string_view::npos ? 0 : kept.rfind(',', lf) + 1;
    const std::string_view field = kept.substr(begin, kept.find(',', lf) - begin);
    Add(WarningKind::LfInInventoryLine, number,
        "в поле, которое переносится в строку 3 (опись) нового файла, стоит символ перевода строки (LF) без "
        "возврата каретки (CR): "
            + ShownField(field)
            + ". В новом файле он оказался посреди строки 3, перед итогами. Уберите его из исходного файла и "
              "переведите файл ещё раз.");
}

// Field 1 of a line that is not an individual record looks like one's kind. What keeps it
// from being one is named where the field shows it badly.
void RewriteWarnings::LooksLikeRecord(std::string_view line, KindLook look, long long number)
{
    if (!Keeps(WarningKind::LooksLikeRecord))
        return;
    const std::string_view field = line.substr(0, line.find(','));
    std::string latin;
    for (const char c : field) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            latin.append(latin.empty() ? "" : ", ").push_back(c);
    }
    std::string why;
    const auto note = [&why](const std::string& text) { why += (why.empty() ? " (" : "; ") + text; };
    if (look == KindLook::Cp1251)
        note("вид записан в кодировке Windows-1251, а не 866");
    if (look == KindLook::Utf8)
        note("вид записан в кодировке UTF-8, а не 866");
    if (!latin.empty())
        note("латинские буквы " + latin + " вместо русских");
    if (field.find('\xFF') != std::string_view::npos)
        note("неразрывный пробел, байт FF");
    if (field.find('\0') != std::string_view::npos)
        note("нулевой байт");
    Keep(WarningKind::LooksLikeRecord, number,
         "похожа на индивидуальную запись, но не распознана: " + ShownField(field) + (why.empty() ? "" : why + ")")
             + "; записана без изменений, её суммы не вошли в итоги.");
}

void RewriteWarnings::FieldsDropped(std::string_view dropped, int last, long long number)
{
    if (dropped.find_first_not_of(',') != std::string_view::npos && Keeps(WarningKind::FieldsDropped))
        Keep(WarningKind::FieldsDropped, number,
             "непустые поля индивидуальной записи после " + std::to_string(last)
                 + "-го отброшены: " + ShownField(dropped) + ". Возможно, в сумме стоит запятая вместо точки.");
}

// Written as they are, but the user is told when the record's insurance number cannot be
// right, and when another field holds a number whose control number is wrong. Only
// counted, never put into words, past the first of the kind.
void RewriteWarnings::InsuranceNumbers(const FieldSpans& spans, int fields, int required, long long number)
{
    const InsuranceNumberCheck check = CheckRequiredInsuranceNumber(spans.Field(required));
    if (check.Fault != InsuranceNumberFault::None && Keeps(WarningKind::InsuranceNumber))
        Keep(WarningKind::InsuranceNumber, number, RequiredNumberText(check, required));
    // Another number has its dashes: most records have none outside their own number, and
    // are passed over with two quick searches.
    if (spans.Range(2, required - 1).find('-') == std::string_view::npos
        && spans.Range(required + 1, fields).find('-') == std::string_view::npos)
        return;
    for (int k = 2; k <= fields; ++k) {
        const std::string_view field = spans.Field(k);
        // Most fields are of another length: passed over without a call.
        if (k == required || (field.size() != kInsuranceNumberLength && field.size() != kInsuranceNumberLength + 2))
            continue;
        if (const auto wrong = CheckInsuranceNumber(field); wrong && Keeps(WarningKind::InsuranceNumber))
            Keep(WarningKind::InsuranceNumber, number, ControlNumberText(wrong->Number, k, wrong->Expected));
    }
}

void RewriteWarnings::Requisite(const std::string& name, std::string_view value,
                                const std::optional<RequisiteDoubt>& doubt, const std::string& origin)
{
    if (doubt)
        Add(WarningKind::Requisites, format::kInsurerLine, RequisiteWarning(name, Cp866ToUtf8(value), *doubt, origin));
}

// Written as given, but the user is told when a value cannot be right.
void RewriteWarnings::DoubtfulRequisites(const InsurerRequisites& requisites)
{
    Requisite("ИНН", requisites.Inn, InnDoubt(requisites.Inn), requisites.InnOrigin);
    Requisite("КПП", requisites.Kpp, KppDoubt(requisites.Kpp), requisites.KppOrigin);
}

// The check takes a requisite with its quotes or without: so are they judged here.
void RewriteWarnings::CopiedRequisites(std::string_view inn, std::string_view kpp)
{
    const std::string_view innValue = record_check::Unquoted(inn).value_or(inn);
    const std::string_view kppValue = record_check::Unquoted(kpp).value_or(kpp);
    const std::string origin = "из строки 2 исходного файла, поле ";
    Requisite("ИНН", innValue, InnDoubt(innValue), origin + std::to_string(format::insurer_line::kInn));
    Requisite("КПП", kppValue, KppDoubt(kppValue), origin + std::to_string(format::insurer_line::kKpp));
}

// The reader stops at a byte 26 without reading on. Padding and line ends alone after it
// (old DOS programs fill the last block so) hold no data.
void RewriteWarnings::DataAfterByte26(unsigned long long offset, long long number, const SystemCalls& sys)
{
    const EndMarkTail tail = ReadEndMarkTail(sourcePath_, offset, {}, sys);
    if (tail.OnlyPadding)
        return;
    Add(WarningKind::DataAfterByte26, number,
        "символ конца файла (код 26) стоит не в конце файла: "
            + CountedNoun(static_cast<long long>(tail.Bytes), "байт после него не прочитан и не переведён",
                          "байта после него не прочитаны и не переведены",
                          "байт после него не прочитаны и не переведены")
            + ".");
}

// The pack line states how many documents the pack holds. A count that is no number (a lone
// LF joined the next line to it, say) is told too when there are records.
void RewriteWarnings::PackCount(const std::string& packCount, long long records, const std::vector<bool>& numbered)
{
    if (!RewritesRecords(rules_))
        return;
    std::string_view stated = packCount;
    while (!stated.empty() && stated.front() == ' ')
        stated.remove_prefix(1);
    while (!stated.empty() && stated.back() == ' ')
        stated.remove_suffix(1);
    if (stated.size() >= 2 && stated.front() == '"' && stated.back() == '"')
        stated = stated.substr(1, stated.size() - 2);
    const std::optional<std::int64_t> count = ParseWholeNumber(stated);
    const std::string written = std::to_string(records);
    if (!count) {
        if (records > 0 || JoinsMore(packCount))
            Add(WarningKind::PackCount, format::kPackLine,
                "в строке пачки вместо числа документов (поле "
                    + std::to_string(SourceRecordLayoutOf(rules_).packDocumentCount) + ") стоит "
                    + ShownField(packCount) + ", а индивидуальных записей в файле " + written + ".");
        return;
    }
    if (*count != records)
        Add(WarningKind::PackCount, format::kPackLine,
            "в строке пачки указано число документов " + std::to_string(*count) + ", а индивидуальных записей в файле "
                + written + "." + MissingNumbersText(*count, records, numbered));
}

}  // namespace tovrin
