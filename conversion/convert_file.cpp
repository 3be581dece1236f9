#include "convert_file.h"

#include "amount.h"
#include "code_pages.h"
#include "conversion_job.h"
#include "field_spans.h"
#include "file_copy.h"
#include "insurer_requisites.h"
#include "io_error.h"
#include "line_reader.h"
#include "line_too_long_error.h"
#include "line_writer.h"
#include "name_lookup.h"
#include "text_encoding.h"
#include "user_interface.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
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

// The record file's constants, in code page 866.
struct RecordConstants {
    std::string header = Dos("\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\"");
    std::string inventory = Dos("\"ОПИСЬ\"");
    std::string op61 = Dos("\"ОП61\"");
    std::string kind2000 = Dos("\"ИН20\"");
    std::string kind2001 = Dos("\"ИН30\"");
    std::string kindSummary = Dos("\"СВОД\"");
    std::string individual = Dos("ИНДС");
};

const RecordConstants& Constants()
{
    static const RecordConstants constants;
    return constants;
}

// The "read as a whole number" rule: an optional sign and decimal digits, nothing else.
std::optional<int> ReadWholeNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A field of a record file shown in a message: UTF-8, and not endless.
std::string Shown(std::string_view field)
{
    constexpr std::size_t kMax = 60;
    std::string text = DosToUtf8(field.substr(0, kMax));
    if (field.size() > kMax)
        text += "…";
    return "«" + text + "»";
}

std::string Where(const std::string& path, long long line, int field)
{
    return "Файл " + path + ", строка " + std::to_string(line) + ", поле " + std::to_string(field) + ": ";
}

bool SameExistingFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    return !error && same;
}

// TMP inside the program folder, found without regard to letter case, created (one level)
// when missing.
std::string TemporaryFilePath(const ConversionJob& job)
{
    std::string folder = FindIgnoringCase(job.ProgramDir, "TMP");
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        folder = job.ProgramDir + "TMP";
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
            ThrowIoError(folder, "создание папки для временного файла");
    }
    return folder + "/tmp.txt";
}

// Rewrites the source into format 04.00 under the 2000, 2001 or summary rules.
class TwoPassRewrite {
public:
    TwoPassRewrite(ConversionJob& job, Rules rules, UserInterface& ui) : job_(job), rules_(rules), ui_(ui) {}

    void Run()
    {
        const std::string temporary = TemporaryFilePath(job_);
        if (SameExistingFile(temporary, job_.SourcePath))
            throw ConversionFailure("Исходный файл " + job_.SourcePath
                                    + " совпадает с временным файлом программы; выберите другой файл.");
        WritePass1(temporary);
        WritePass2(temporary);
    }

private:
    bool RewritesRecords() const { return rules_ == Rules::Year2000 || rules_ == Rules::Year2001; }

    void WritePass1(const std::string& temporary)
    {
        LineWriter out(temporary, LineWriter::Mode::Replace);
        LineReader in(job_.SourcePath);
        const RecordConstants& c = Constants();
        std::string line;
        std::string rewritten;

        in.ReadLine(line);
        out.WriteLine(c.header);

        in.ReadLine(line);
        out.WriteLine(rules_ == Rules::Year2000 ? Line2For2000(line) : line);

        in.ReadLine(line);
        out.WriteLine(InventoryLine(line));

        in.ReadLine(line);
        out.WriteLine(KindLine(line));

        long long number = 4;
        while (!in.AtEnd()) {
            const std::string_view record = in.ReadLineView();
            ++number;
            if (RewritesRecords() && IsIndividualRecord(record)) {
                if (in.LineContinues())
                    throw LineTooLongError(job_.SourcePath, number, LineReader::kMaxLine);
                RewriteRecord(record, number, rewritten);
                out.WriteLine(rewritten);
            } else {
                out.WriteLineFrom(record, in);  // a line of any length, in pieces
            }
        }
        in.Close();
        out.Commit();
    }

    void WritePass2(const std::string& temporary)
    {
        LineWriter out(job_.TargetPath(), LineWriter::Mode::Safe);
        LineReader in(temporary);
        std::string line;
        for (int n = 1; n <= 3; ++n) {
            in.ReadLine(line);
            if (n == 3 && RewritesRecords())
                line += FormatTotal(job_.Totals[0]) + "," + FormatTotal(job_.Totals[1]) + ",0.00,0.00,0.00,0,0";
            out.WriteLine(line);
        }
        // The temporary file holds only whole lines ending in CR LF, without CR or byte 26
        // inside: reading and rewriting the rest line by line gives back its very bytes.
        out.AppendFileFrom(temporary, in.Offset());
        in.Close();
        out.Commit();
    }

    std::string Line2For2000(const std::string& line)
    {
        RecordFields& f = job_.Fields;
        SplitFields(line, f);
        const std::string requisites = GetInsurerRequisites(job_, ui_);
        // Such a byte would split the line or end the file early on the way through the
        // temporary file, while the conversion reported success.
        if (requisites.find_first_of("\r\x1a") != std::string::npos)
            throw ConversionFailure("Реквизиты страхователя (ИНН, КПП) содержат символ перевода строки "
                                    "или конца файла; проверьте таблицу " + CompanyTablePathForMessage());
        return f[1] + "," + f[2] + "," + f[3] + "," + requisites + f[4];
    }

    std::string CompanyTablePathForMessage() const { return FindPathIgnoringCase(job_.ProgramDir, "TABL/FIRMA.DBF"); }

    std::string InventoryLine(const std::string& line)
    {
        const RecordConstants& c = Constants();
        RecordFields& f = job_.Fields;
        SplitFields(line, f);
        const std::string l1 = f[1], l2 = f[2], l3 = f[3], l4 = f[4];
        static constexpr const char* kCountsAndEmptyTexts = ",1,0,\"\",\"\",\"\",\"\",\"\",";
        switch (rules_) {
        case Rules::Summary:
            return l1 + "," + l2 + "," + l3 + "," + c.op61 + "," + l4
                + ",1,0,\"\",\"\",\"\",\"\",\"\",0,2001,0.00,0.00,0.00,0.00,0.00,0,0";
        case Rules::Year2000:
            SplitFields(job_.KeptLine5, f);
            return l1 + "," + l2 + "," + c.inventory + "," + c.op61 + "," + l3 + kCountsAndEmptyTexts + f[8] + ","
                + f[9] + ",";
        case Rules::Year2001:
            SplitFields(job_.KeptLine5, f);
            return l1 + "," + l2 + "," + l3 + "," + c.op61 + "," + l4 + kCountsAndEmptyTexts + f[9] + "," + f[10]
                + ",";
        case Rules::Copy0400:
        case Rules::Unsupported:
            break;
        }
        return line;
    }

    std::string KindLine(const std::string& line)
    {
        const RecordConstants& c = Constants();
        RecordFields& f = job_.Fields;
        SplitFields(line, f);
        switch (rules_) {
        case Rules::Year2000:
            return f[1] + "," + c.kind2000 + "," + f[3];
        case Rules::Year2001:
            return f[1] + "," + c.kind2001 + "," + f[4];
        case Rules::Summary:
            return f[1] + "," + c.kindSummary + "," + f[4];
        case Rules::Copy0400:
        case Rules::Unsupported:
            break;
        }
        return line;
    }

    // Characters 2 to 5 of field 1 are ИНДС.
    static bool IsIndividualRecord(std::string_view line)
    {
        return line.size() >= 5 && line[0] != ',' && line.substr(1, 4) == Constants().individual;
    }

    void AddAmount(int total, int field, long long number)
    {
        const std::string_view text = spans_.Field(field);
        switch (AddAmountText(job_.Totals[static_cast<std::size_t>(total)], text)) {
        case AddResult::Added:
            return;
        case AddResult::NotANumber:
            throw ConversionFailure(Where(job_.SourcePath, number, field) + "сумма " + Shown(text)
                                    + " не является числом.");
        case AddResult::OutOfRange:
            throw ConversionFailure(Where(job_.SourcePath, number, field) + "итог с суммой " + Shown(text)
                                    + " выходит за допустимые пределы.");
        }
    }

    // An individual record becomes the new kind followed by fields 2..21 (2000) or 3..23
    // (2001); fields the record lacks come out empty, later ones are dropped.
    void RewriteRecord(std::string_view line, long long number, std::string& out)
    {
        const RecordConstants& c = Constants();
        const bool year2000 = rules_ == Rules::Year2000;
        const int first = year2000 ? 2 : 3;
        const int last = year2000 ? 21 : 23;
        spans_.Find(line, last);
        AddAmount(0, year2000 ? 17 : 19, number);
        AddAmount(1, year2000 ? 18 : 20, number);
        out.assign(year2000 ? c.kind2000 : c.kind2001);
        const int present = std::min(spans_.Found(), last);
        if (present >= first) {
            out.push_back(',');
            out.append(spans_.Range(first, present));
        }
        out.append(static_cast<std::size_t>(last - std::max(present, first - 1)), ',');
    }

    ConversionJob& job_;
    Rules rules_;
    UserInterface& ui_;
    FieldSpans spans_;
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
    switch (ReadWholeNumber(std::string_view(job.SourceVersion).substr(0, 2)).value_or(0)) {
    case 2:
        return Rules::Year2000;
    case 3:
        return Rules::Year2001;
    case 4:
        return Rules::Copy0400;
    default:
        return Rules::Unsupported;
    }
}

bool ConvertFile(ConversionJob& job, UserInterface& ui)
{
    job.Totals = {0, 0};
    job.FailureReason.clear();
    const Rules rules = ChooseConversionRules(job);
    if (rules == Rules::Unsupported) {
        job.FailureReason = "Версия формата «" + DosToUtf8(job.SourceVersion) + "» файла " + job.SourcePath
            + " не поддерживается: ожидались версии 02, 03 или 04.";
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
