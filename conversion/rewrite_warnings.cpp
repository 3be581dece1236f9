#include "conversion/rewrite_warnings.h"

#include "conversion/conversion_job.h"
#include "conversion/insurance_number.h"
#include "conversion/insurer_requisites.h"
#include "conversion/requisites_check.h"
#include "conversion/russian_plural.h"
#include "record_text/field_spans.h"
#include "record_text/record_format.h"
#include "record_text/shown_field.h"
#include "record_text/text_encoding.h"
#include "record_text/whole_number.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace tovrin {

namespace {

namespace format = record_format;

// A lone LF in `text` has more of the text after it: what would be another line is joined.
bool JoinsMore(std::string_view text)
{
    const std::size_t lf = text.find('\n');
    return lf != std::string_view::npos && lf + 1 < text.size();
}

}  // namespace

RewriteWarnings::RewriteWarnings(ConversionJob& job, ConversionRules rules) : job_(job), rules_(rules) { }

void RewriteWarnings::Add(WarningKind kind, long long line, std::string text)
{
    ++job_.WarningCount;
    if (job_.WarningCounts[kind]++ < static_cast<long long>(ConversionJob::kKeptWarnings))
        job_.Warnings.push_back({line, std::move(text), kind});
}

void RewriteWarnings::SortByLine()
{
    std::stable_sort(job_.Warnings.begin(), job_.Warnings.end(),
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

// A lone LF does not end a line: an individual record after one is part of the line before
// it, neither rewritten nor added to the totals.
void RewriteWarnings::RecordAfterLoneLf(bool found, long long number)
{
    if (found)
        Add(WarningKind::RecordJoinedByLoneLf, number,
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

// Field 1 of a line that is not an individual record looks like one's kind.
void RewriteWarnings::LooksLikeRecord(std::string_view line, long long number)
{
    const std::string_view field = line.substr(0, line.find(','));
    std::string latin;
    for (const char c : field) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            latin.append(latin.empty() ? "" : ", ").push_back(c);
    }
    Add(WarningKind::LooksLikeRecord, number,
        "похожа на индивидуальную запись, но не распознана: " + ShownField(field)
            + (latin.empty() ? std::string() : " (латинские буквы " + latin + " вместо русских)")
            + "; записана без изменений, её суммы не вошли в итоги.");
}

void RewriteWarnings::FieldsDropped(std::string_view dropped, int last, long long number)
{
    if (dropped.find_first_not_of(',') != std::string_view::npos)
        Add(WarningKind::FieldsDropped, number,
            "непустые поля индивидуальной записи после " + std::to_string(last)
                + "-го отброшены: " + ShownField(dropped) + ". Возможно, в сумме стоит запятая вместо точки.");
}

// Written as they are, but the user is told when a number's control number is wrong.
void RewriteWarnings::WrongInsuranceNumbers(const FieldSpans& spans, int fields, long long number)
{
    for (int k = 2; k <= fields; ++k) {
        if (const auto wrong = CheckInsuranceNumber(spans.Field(k))) {
            const int expected = wrong->Expected;
            Add(WarningKind::InsuranceNumber, number,
                "страховой номер " + std::string(wrong->Number) + " (поле " + std::to_string(k)
                    + ") с неверным контрольным числом: должно быть " + (expected < 10 ? "0" : "")
                    + std::to_string(expected) + ". Номер записан, как в исходном файле; проверьте его.");
        }
    }
}

// Written as given, but the user is told when a value cannot be right.
void RewriteWarnings::DoubtfulRequisites(const InsurerRequisites& requisites)
{
    if (const auto doubt = InnDoubt(requisites.Inn))
        Add(WarningKind::Requisites, format::kInsurerLine,
            RequisiteWarning("ИНН", Cp866ToUtf8(requisites.Inn), *doubt, requisites.InnOrigin));
    if (const auto doubt = KppDoubt(requisites.Kpp))
        Add(WarningKind::Requisites, format::kInsurerLine,
            RequisiteWarning("КПП", Cp866ToUtf8(requisites.Kpp), *doubt, requisites.KppOrigin));
}

// The reader stops at a byte 26 without reading on. Line ends alone after it (a last line
// end written after the mark) hold no data.
void RewriteWarnings::DataAfterByte26(unsigned long long offset, long long number)
{
    struct stat st { };
    if (::stat(job_.SourcePath.c_str(), &st) != 0 || static_cast<unsigned long long>(st.st_size) <= offset + 1)
        return;
    const auto after = static_cast<unsigned long long>(st.st_size) - offset - 1;
    if (OnlyLineEndsFrom(offset + 1, after))
        return;
    Add(WarningKind::DataAfterByte26, number,
        "символ конца файла (код 26) стоит не в конце файла: "
            + CountedNoun(static_cast<long long>(after), "байт", "байта", "байт")
            + " после него не прочитаны и не переведены.");
}

// The `count` bytes of the source from `offset` on are all CR or LF (only a few are read).
bool RewriteWarnings::OnlyLineEndsFrom(unsigned long long offset, unsigned long long count) const
{
    constexpr unsigned long long kFew = 64;
    if (count > kFew)
        return false;
    std::ifstream file(job_.SourcePath, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return file && bytes.find_first_not_of("\r\n") == std::string::npos;
}

// The pack line states how many documents the pack holds. A count that is no number (a lone
// LF joined the next line to it, say) is told too when there are records.
void RewriteWarnings::PackCount(const std::string& packCount, long long records)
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
                    + std::to_string(rules_ == ConversionRules::Year2000 ? format::kRules2000.packDocumentCount
                                                                         : format::kRules2001.packDocumentCount)
                    + ") стоит " + ShownField(packCount) + ", а индивидуальных записей в файле " + written + ".");
        return;
    }
    if (*count != records)
        Add(WarningKind::PackCount, format::kPackLine,
            "в строке пачки указано число документов " + std::to_string(*count) + ", а индивидуальных записей в файле "
                + written + ".");
}

}  // namespace tovrin
