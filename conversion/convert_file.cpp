#include "conversion/convert_file.h"

#include "conversion/conversion_job.h"
#include "conversion/insurance_number.h"
#include "conversion/insurer_requisites.h"
#include "conversion/lone_lf_record_search.h"
#include "conversion/recognize_source.h"
#include "conversion/requisites_check.h"
#include "conversion/russian_plural.h"
#include "conversion/user_interface.h"
#include "files/file_copy.h"
#include "files/io_error.h"
#include "files/line_reader.h"
#include "files/line_too_long_error.h"
#include "files/line_writer.h"
#include "files/name_lookup.h"
#include "files/program_folder_files.h"
#include "files/temporary_file_lock.h"
#include "record_text/amount.h"
#include "record_text/code_pages.h"
#include "record_text/field_spans.h"
#include "record_text/look_alike_kind.h"
#include "record_text/record_format.h"
#include "record_text/shown_field.h"
#include "record_text/text_encoding.h"
#include "record_text/whole_number.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>

namespace tovrin {

namespace {

using Rules = ConversionRules;

// A conversion that cannot go on; the text says where and why (UTF-8).
class ConversionFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace format = record_format;

// The format's texts as the file holds them, in code page 866.
struct RecordConstants {
    std::string header = Utf8ToCp866(format::kNewHeader);
    std::string inventory = Utf8ToCp866(format::kInventoryKind);
    std::string op61 = Utf8ToCp866(format::kInventoryFormKind);
    std::string kind2000 = Utf8ToCp866(format::kRules2000.newKind);
    std::string kind2001 = Utf8ToCp866(format::kRules2001.newKind);
    std::string kindSummary = Utf8ToCp866(format::kSummaryKind);
    std::string individual = Utf8ToCp866(format::kIndividualKindUnquoted);
    std::string head = Utf8ToCp866(format::kHeaderKind);
};

const RecordConstants& Constants()
{
    static const RecordConstants constants;
    return constants;
}

std::string Where(const std::string& path, long long line, int field)
{
    return "Файл " + path + ", строка " + std::to_string(line) + ", поле " + std::to_string(field) + ": ";
}

// A lone LF in `text` has more of the text after it: what would be another line is joined.
bool JoinsMore(std::string_view text)
{
    const std::size_t lf = text.find('\n');
    return lf != std::string_view::npos && lf + 1 < text.size();
}

// A file saved as UTF-8 text with a byte-order mark: its header moves three bytes on.
bool BeginsWithUtf8Mark(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string start(3, '\0');
    file.read(start.data(), 3);
    return file && start == "\xEF\xBB\xBF";
}

bool SameExistingFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    return !error && same;
}

// TMP inside the program folder, found without regard to letter case, created (one level)
// when missing.
std::string CreateTemporaryFolder(const ConversionJob& job)
{
    const std::string folder = TemporaryFolderPath(job.ProgramDir);
    struct stat st { };
    if (::stat(folder.c_str(), &st) != 0 && ::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
        ThrowIoError(folder, "создание папки для временного файла");
    return TemporaryFilePath(job.ProgramDir);
}

// Rewrites the source into format 04.00 under the 2000, 2001 or summary rules.
class TwoPassRewrite {
public:
    TwoPassRewrite(ConversionJob& job, Rules rules, UserInterface& ui)
        : job_(job), rules_(rules), ui_(ui), c_(Constants())
    {
    }

    void Run()
    {
        const std::string temporary = CreateTemporaryFolder(job_);
        if (SameExistingFile(temporary, job_.SourcePath))
            throw ConversionFailure("Исходный файл " + job_.SourcePath
                                    + " совпадает с временным файлом программы; выберите другой файл.");
        // Held from before the temporary file is rewritten until pass 2 has read it to the end.
        TemporaryFileLock lock(temporary);
        if (!lock.TryLock()) {
            if (!ui_.WaitForProgramFolder(job_.ProgramDir))
                throw ConversionFailure("Папка программы " + job_.ProgramDir
                                        + " занята другим переводом; повторите перевод, когда он закончится.");
            lock.Lock();
        }
        WritePass1(temporary);
        SortWarnings();
        // Decided before the target is touched: a refused file leaves the old target as it was.
        if (job_.FailOnWarnings && job_.WarningCount > 0)
            throw ConversionFailure(
                "Файл " + job_.SourcePath + " не переведён: при переводе "
                + CountedNoun(job_.WarningCount, "предупреждение", "предупреждения", "предупреждений")
                + ", а предупреждения запрещены.");
        WritePass2(temporary, lock);
        if (RewritesRecords())
            job_.Summary = {true, records_, FormatTotal(job_.Totals[0]), FormatTotal(job_.Totals[1])};
    }

private:
    bool RewritesRecords() const { return rules_ == Rules::Year2000 || rules_ == Rules::Year2001; }

    void Warn(WarningKind kind, long long line, std::string text)
    {
        ++job_.WarningCount;
        if (job_.WarningCounts[kind]++ < static_cast<long long>(ConversionJob::kKeptWarnings))
            job_.Warnings.push_back({line, std::move(text), kind});
    }

    // Warnings found at the end of pass 1 concern earlier lines (the pack line).
    void SortWarnings()
    {
        std::stable_sort(job_.Warnings.begin(), job_.Warnings.end(),
                         [](const ConversionWarning& a, const ConversionWarning& b) { return a.Line < b.Line; });
    }

    void WritePass1(const std::string& temporary)
    {
        LineWriter out(temporary, LineWriter::Mode::Replace);
        LineReader in(job_.SourcePath);
        std::string line;
        long long number = 0;
        unsigned long long lineStart = 0;
        std::size_t lineSize = 0;
        const auto readHead = [&] {
            lineStart = in.Offset();
            const std::string_view view = in.ReadLineView();
            ++number;
            if (in.LineContinues())
                ThrowLineTooLong(view, number);
            line.assign(view);
            lineSize = line.size();
            WarnHeadJoinedByLoneLf(line, number);
        };

        readHead();
        out.WriteLine(c_.header);

        readHead();
        out.WriteLine(rules_ == Rules::Year2000 ? Line2For2000(line) : line);

        readHead();
        out.WriteLine(InventoryLine(line));

        readHead();
        out.WriteLine(KindLine(line));

        while (!in.AtEnd()) {
            lineStart = in.Offset();
            const std::string_view record = in.ReadLineView();
            lineSize = record.size();
            ++number;
            if (record.substr(0, c_.head.size()) == c_.head
                && (record.size() == c_.head.size() || record[c_.head.size()] == ','))
                WarnSecondHead(number);
            if (RewritesRecords() && IsIndividualRecord(record)) {
                if (in.LineContinues())
                    ThrowLineTooLong(record, number);
                RewriteRecord(record, number, out);
                ++records_;
                lfSearch_.Start();
                lfSearch_.Feed(record);
                WarnRecordAfterLoneLf(number);
            } else {
                CopyLine(record, number, in, out);
            }
        }
        WarnDataAfterByte26(in.Offset(), lineStart + lineSize == in.Offset() ? number : number + 1);
        WarnPackCount();
        in.Close();
        out.Commit();
    }

    // A line that is not rewritten is copied unchanged, in pieces when it is long; under the
    // 2000 and 2001 rules every piece is searched for a record after a lone LF.
    void CopyLine(std::string_view first, long long number, LineReader& in, LineWriter& out)
    {
        if (!RewritesRecords()) {
            out.WriteLineFrom(first, in);
            return;
        }
        if (LooksLikeKind(first, c_.individual))
            WarnLooksLikeRecord(first, number);
        lfSearch_.Start();
        lfSearch_.Feed(first);
        out.Write(first);  // before the view moves on
        while (in.LineContinues()) {
            const std::string_view piece = in.ReadLinePiece();
            lfSearch_.Feed(piece);
            out.Write(piece);
        }
        out.WriteLine({});
        WarnRecordAfterLoneLf(number);
    }

    // A line that must be held whole but is longer than that: often many lines joined by
    // lone LFs, and then the reason says so.
    [[noreturn]] void ThrowLineTooLong(std::string_view start, long long number) const
    {
        const LineTooLongError error(job_.SourcePath, number, LineReader::kMaxLine);
        if (start.find('\n') == std::string_view::npos)
            throw error;
        throw ConversionFailure(std::string(error.what()) + " " + LfLineEndsReason(number));
    }

    void WritePass2(const std::string& temporary, TemporaryFileLock& lock)
    {
        LineWriter out(job_.TargetPath(), LineWriter::Mode::Safe);
        LineReader in(temporary);
        std::string line;
        for (int n = format::kHeaderLine; n <= format::kInventoryLine; ++n) {
            in.ReadLine(line);
            if (n == format::kInventoryLine && RewritesRecords())
                line += FormatTotal(job_.Totals[0]) + "," + FormatTotal(job_.Totals[1]) + ",0.00,0.00,0.00,0,0";
            out.WriteLine(line);
        }
        // The temporary file holds only whole lines ending in CR LF, without CR or byte 26
        // inside: reading and rewriting the rest line by line gives back its very bytes.
        out.AppendFileFrom(temporary, in.Offset());
        in.Close();
        lock.Release();
        out.Commit();
    }

    void WarnSecondHead(long long number)
    {
        Warn(WarningKind::SecondHead, number,
             RewritesRecords() ? "второй заголовок «ЗГЛВ» внутри файла (два пакета в одном файле?): он записан "
                                 "как обычная строка, а записи обоих пакетов вошли в одни итоги."
                               : "второй заголовок «ЗГЛВ» внутри файла (два пакета в одном файле?): он записан "
                                 "как обычная строка.");
    }

    // A lone LF does not end a line: an individual record after one is part of the line
    // before it, neither rewritten nor added to the totals. lfSearch_ has seen the line.
    void WarnRecordAfterLoneLf(long long number)
    {
        if (lfSearch_.Found())
            Warn(WarningKind::RecordJoinedByLoneLf, number,
                 "после символа перевода строки (LF) без возврата каретки (CR) начинается "
                 "индивидуальная запись; она осталась частью этой строки, не переведена, и её суммы не "
                 "вошли в итоги.");
    }

    // A lone LF inside a head line joins the next line to it; the head's rules then drop
    // or bury what was joined.
    void WarnHeadJoinedByLoneLf(const std::string& line, long long number)
    {
        if (!JoinsMore(line))
            return;
        const std::size_t lf = line.find('\n');
        const bool keptWhole = number == format::kInsurerLine && rules_ != Rules::Year2000;
        Warn(WarningKind::HeadJoinedByLoneLf, number,
             "в строке заголовка стоит символ перевода строки (LF) без возврата каретки (CR), и к ней присоединено: "
                 + ShownField(std::string_view(line).substr(lf + 1)) + ". "
                 + (number == format::kHeaderLine ? "Заголовок заменён новым, и присоединённое в новый файл не попало."
                        : keptWhole
                        ? "Присоединённое осталось внутри этой строки и не стало отдельной строкой нового файла."
                        : "Присоединённое не стало отдельной строкой нового файла: поля, которых нет в "
                          "новой строке заголовка, отброшены, и если там была запись, её суммы не вошли в "
                          "итоги."));
    }

    // Field 1 of a line that is not an individual record looks like one's kind.
    void WarnLooksLikeRecord(std::string_view line, long long number)
    {
        const std::string_view field = line.substr(0, line.find(','));
        std::string latin;
        for (const char c : field) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                latin.append(latin.empty() ? "" : ", ").push_back(c);
        }
        Warn(WarningKind::LooksLikeRecord, number,
             "похожа на индивидуальную запись, но не распознана: " + ShownField(field)
                 + (latin.empty() ? std::string() : " (латинские буквы " + latin + " вместо русских)")
                 + "; записана без изменений, её суммы не вошли в итоги.");
    }

    // The reader stops at a byte 26 without reading on; `offset` is where it stopped. Line
    // ends alone after it (a last line end written after the mark) hold no data.
    void WarnDataAfterByte26(unsigned long long offset, long long number)
    {
        struct stat st { };
        if (::stat(job_.SourcePath.c_str(), &st) != 0 || static_cast<unsigned long long>(st.st_size) <= offset + 1)
            return;
        const auto after = static_cast<unsigned long long>(st.st_size) - offset - 1;
        if (OnlyLineEndsFrom(offset + 1, after))
            return;
        Warn(WarningKind::DataAfterByte26, number,
             "символ конца файла (код 26) стоит не в конце файла: "
                 + CountedNoun(static_cast<long long>(after), "байт", "байта", "байт")
                 + " после него не прочитаны и не переведены.");
    }

    // The `count` bytes of the source from `offset` on are all CR or LF (only a few are read).
    bool OnlyLineEndsFrom(unsigned long long offset, unsigned long long count) const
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

    // The pack line states how many documents the pack holds. A count that is no number
    // (a lone LF joined the next line to it, say) is told too when there are records.
    void WarnPackCount()
    {
        if (!RewritesRecords())
            return;
        std::string_view stated = packCount_;
        while (!stated.empty() && stated.front() == ' ')
            stated.remove_prefix(1);
        while (!stated.empty() && stated.back() == ' ')
            stated.remove_suffix(1);
        if (stated.size() >= 2 && stated.front() == '"' && stated.back() == '"')
            stated = stated.substr(1, stated.size() - 2);
        const std::optional<std::int64_t> count = ParseWholeNumber(stated);
        const std::string records = std::to_string(records_);
        if (!count) {
            if (records_ > 0 || JoinsMore(packCount_))
                Warn(WarningKind::PackCount, format::kPackLine,
                     "в строке пачки вместо числа документов (поле "
                         + std::to_string(rules_ == Rules::Year2000 ? format::kRules2000.packDocumentCount
                                                                    : format::kRules2001.packDocumentCount)
                         + ") стоит " + ShownField(packCount_) + ", а индивидуальных записей в файле " + records + ".");
            return;
        }
        if (*count != records_)
            Warn(WarningKind::PackCount, format::kPackLine,
                 "в строке пачки указано число документов " + std::to_string(*count)
                     + ", а индивидуальных записей в файле " + records + ".");
    }

    std::string Line2For2000(const std::string& line)
    {
        RecordFields& f = job_.Fields;
        SplitFields(line, f);
        const InsurerRequisites requisites = ReadInsurerRequisites(job_, ui_);
        WarnDoubtfulRequisites(requisites);
        return f[1] + "," + f[2] + "," + f[3] + "," + requisites.Text() + f[4];
    }

    // Written as given, but the user is told when a value cannot be right.
    void WarnDoubtfulRequisites(const InsurerRequisites& requisites)
    {
        if (const auto doubt = InnDoubt(requisites.Inn))
            Warn(WarningKind::Requisites, format::kInsurerLine,
                 RequisiteWarning("ИНН", Cp866ToUtf8(requisites.Inn), *doubt, requisites.InnOrigin));
        if (const auto doubt = KppDoubt(requisites.Kpp))
            Warn(WarningKind::Requisites, format::kInsurerLine,
                 RequisiteWarning("КПП", Cp866ToUtf8(requisites.Kpp), *doubt, requisites.KppOrigin));
    }

    // Fields shaped like an insurance number are checked by their control number.
    void WarnWrongInsuranceNumbers(int fields, long long number)
    {
        for (int k = 2; k <= fields; ++k) {
            if (const auto wrong = CheckInsuranceNumber(spans_.Field(k))) {
                const int expected = wrong->Expected;
                Warn(WarningKind::InsuranceNumber, number,
                     "страховой номер " + std::string(wrong->Number) + " (поле " + std::to_string(k)
                         + ") с неверным контрольным числом: должно быть " + (expected < 10 ? "0" : "")
                         + std::to_string(expected) + ". Номер записан, как в исходном файле; проверьте его.");
            }
        }
    }

    std::string InventoryLine(const std::string& line)
    {
        RecordFields& f = job_.Fields;
        SplitFields(line, f);
        const std::string l1 = f[1], l2 = f[2], l3 = f[3], l4 = f[4];
        static constexpr const char* kCountsAndEmptyTexts = ",1,0,\"\",\"\",\"\",\"\",\"\",";
        switch (rules_) {
        case Rules::Summary:
            return l1 + "," + l2 + "," + l3 + "," + c_.op61 + "," + l4
                + ",1,0,\"\",\"\",\"\",\"\",\"\",0,2001,0.00,0.00,0.00,0.00,0.00,0,0";
        case Rules::Year2000: {
            const format::RuleFields& r = format::kRules2000;
            SplitFields(job_.KeptLine5, f);
            return l1 + "," + l2 + "," + c_.inventory + "," + c_.op61 + "," + l3 + kCountsAndEmptyTexts
                + f[r.keptQuarter] + "," + f[r.keptYear] + ",";
        }
        case Rules::Year2001: {
            const format::RuleFields& r = format::kRules2001;
            SplitFields(job_.KeptLine5, f);
            return l1 + "," + l2 + "," + l3 + "," + c_.op61 + "," + l4 + kCountsAndEmptyTexts + f[r.keptQuarter] + ","
                + f[r.keptYear] + ",";
        }
        case Rules::Copy0400:
        case Rules::Unsupported:
            break;
        }
        return line;
    }

    std::string KindLine(const std::string& line)
    {
        RecordFields& f = job_.Fields;
        SplitFields(line, f);
        switch (rules_) {
        case Rules::Year2000:
            packCount_ = f[format::kRules2000.packDocumentCount];
            return f[1] + "," + c_.kind2000 + "," + packCount_;
        case Rules::Year2001:
            packCount_ = f[format::kRules2001.packDocumentCount];
            return f[1] + "," + c_.kind2001 + "," + packCount_;
        case Rules::Summary:
            return f[1] + "," + c_.kindSummary + "," + f[4];
        case Rules::Copy0400:
        case Rules::Unsupported:
            break;
        }
        return line;
    }

    // Characters 2 to 5 of field 1 are ИНДС.
    bool IsIndividualRecord(std::string_view line) const
    {
        return line.size() >= 5 && line[0] != ',' && line.substr(1, 4) == c_.individual;
    }

    void AddAmount(int total, int field, long long number)
    {
        const std::string_view text = spans_.Field(field);
        switch (AddAmountText(job_.Totals[static_cast<std::size_t>(total)], text)) {
        case AddResult::Added:
            return;
        case AddResult::NotANumber:
            throw ConversionFailure(Where(job_.SourcePath, number, field) + "сумма " + ShownField(text)
                                    + " не является числом.");
        case AddResult::OutOfRange:
            throw ConversionFailure(Where(job_.SourcePath, number, field) + "итог с суммой " + ShownField(text)
                                    + " выходит за допустимые пределы.");
        }
    }

    // An individual record becomes the new kind followed by the kept fields; fields the record
    // lacks come out empty, later ones are dropped. Written straight into `out`.
    void RewriteRecord(std::string_view line, long long number, LineWriter& out)
    {
        const bool year2000 = rules_ == Rules::Year2000;
        const format::RuleFields& r = year2000 ? format::kRules2000 : format::kRules2001;
        const int first = r.firstKept;
        const int last = r.lastKept;
        spans_.Find(line, last + 1);
        if (spans_.Found() > last) {
            const std::string_view dropped = line.substr(spans_.Range(1, last).size() + 1);
            if (dropped.find_first_not_of(',') != std::string_view::npos)
                Warn(WarningKind::FieldsDropped, number,
                     "непустые поля индивидуальной записи после " + std::to_string(last)
                         + "-го отброшены: " + ShownField(dropped) + ". Возможно, в сумме стоит запятая вместо точки.");
        }
        AddAmount(0, r.firstAmount, number);
        AddAmount(1, r.secondAmount, number);
        WarnWrongInsuranceNumbers(std::min(spans_.Found(), last), number);
        out.Write(year2000 ? c_.kind2000 : c_.kind2001);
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

    ConversionJob& job_;
    Rules rules_;
    UserInterface& ui_;
    const RecordConstants& c_;  // the format's texts in code page 866
    FieldSpans spans_;
    LoneLfRecordSearch lfSearch_{c_.individual};
    long long records_ = 0;  // individual records rewritten
    std::string packCount_;  // the pack line's count of documents, as written
};

void CopyAs0400(ConversionJob& job, UserInterface& ui)
{
    ui.ShowMessage("Данные в формате 04.00!");
    // The file system, not the spelling, decides whether both paths are one file.
    if (!SameExistingFile(job.SourcePath, job.TargetPath()))
        CopyFileKeepingTime(job.SourcePath, job.TargetPath());
}

}  // namespace

ConversionRules ChooseConversionRules(const ConversionJob& job)
{
    if (job.IsSummary)
        return Rules::Summary;
    switch (ParseWholeNumber(std::string_view(job.SourceVersion).substr(0, 2)).value_or(0)) {
    case format::kVersion2000:
        return Rules::Year2000;
    case format::kVersion2001:
        return Rules::Year2001;
    case format::kVersion0400:
        return Rules::Copy0400;
    default:
        return Rules::Unsupported;
    }
}

bool ConvertFile(ConversionJob& job, UserInterface& ui)
{
    job.Totals = {0, 0};
    job.FailureReason.clear();
    job.Warnings.clear();
    job.WarningCounts.clear();
    job.WarningCount = 0;
    job.Summary = {};
    const Rules rules = ChooseConversionRules(job);
    if (rules == Rules::Unsupported) {
        job.FailureReason = BeginsWithUtf8Mark(job.SourcePath) ? "Файл " + job.SourcePath
                + " начинается с метки UTF-8 (байты EF BB BF): это текст в кодировке UTF-8, а не файл ИС в "
                  "кодировке 866 (DOS), и версия формата читается в нём как "
                + ShownField(job.SourceVersion) + ". Сохраните данные в кодировке 866 и выберите файл снова."
                                                               : "Версия формата «" + Cp866ToUtf8(job.SourceVersion)
                + "» файла " + job.SourcePath + " не поддерживается: ожидались версии 02, 03 или 04.";
        return false;
    }
    try {
        if (rules == Rules::Copy0400)
            CopyAs0400(job, ui);
        else
            TwoPassRewrite(job, rules, ui).Run();
        return true;
    } catch (const std::exception& error) {
        job.FailureReason = error.what();
    } catch (...) {
        job.FailureReason = "Неизвестная ошибка.";
    }
    return false;
}

}  // namespace tovrin
