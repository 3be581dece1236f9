#include "conversion/convert_file.h"

#include "conversion/conversion_failure.h"
#include "conversion/conversion_job.h"
#include "conversion/head_rules.h"
#include "conversion/recognize_source.h"
#include "conversion/record_loop.h"
#include "conversion/rewrite_warnings.h"
#include "conversion/shared_messages.h"
#include "conversion/user_interface.h"
#include "files/file_copy.h"
#include "files/io_error.h"
#include "files/line_reader.h"
#include "files/line_writer.h"
#include "files/same_file.h"
#include "files/target_exists_error.h"
#include "files/temporary_file_lock.h"
#include "record_text/amount.h"
#include "record_text/record_format.h"
#include "record_text/shown_field.h"
#include "record_text/text_encoding.h"
#include "record_text/whole_number.h"
#include "settings/program_folder_files.h"

#include <cerrno>
#include <sys/stat.h>

namespace tovrin {

namespace {

using Rules = ConversionRules;
namespace format = record_format;

Existing TargetExisting(const ConversionJob& job) { return job.OverwriteTarget ? Existing::Replace : Existing::Keep; }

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

// Rewrites the source into format 04.00 under the 2000, 2001 or summary rules: pass 1 writes
// the head and the body into the program folder's temporary file, pass 2 the target with the
// totals that pass 1 found.
class TwoPassRewrite {
public:
    TwoPassRewrite(ConversionJob& job, Rules rules, UserInterface& ui)
        : job_(job), rules_(rules), ui_(ui), warnings_(job, rules)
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
        const long long records = WritePass1(temporary);
        warnings_.SortByLine();
        // Decided before the target is touched: a refused file leaves the old target as it was.
        if (job_.FailOnWarnings && job_.WarningCount > 0)
            throw ConversionFailure(WarningsForbiddenText(job_.SourcePath, job_.WarningCount));
        WritePass2(temporary, lock);
        if (RewritesRecords(rules_))
            job_.Summary = {true, records, FormatTotal(job_.Totals[0]), FormatTotal(job_.Totals[1])};
    }

private:
    // Returns the count of individual records rewritten.
    long long WritePass1(const std::string& temporary)
    {
        LineWriter out(temporary, LineWriter::Mode::Replace);
        LineReader in(job_.SourcePath);
        ReadPosition at;
        HeadContext head{job_, ui_, warnings_, {}};
        for (const HeadRule rule : HeadRules(rules_))
            out.WriteLine(rule(ReadHeadLine(in, at), head));
        RecordLoop body(job_, rules_, warnings_);
        body.Run(in, out, at);
        warnings_.DataAfterByte26(in.Offset(), at.Start + at.Size == in.Offset() ? at.Number : at.Number + 1);
        warnings_.PackCount(head.PackCount, body.Records());
        in.Close();
        out.Commit();
        return body.Records();
    }

    // A head line is held whole.
    std::string ReadHeadLine(LineReader& in, ReadPosition& at)
    {
        at.Start = in.Offset();
        std::string line(in.ReadLineView());
        ++at.Number;
        if (in.LineContinues())
            ThrowLineTooLong(job_.SourcePath, line, at.Number);
        at.Size = line.size();
        warnings_.HeadJoinedByLoneLf(line, at.Number);
        return line;
    }

    void WritePass2(const std::string& temporary, TemporaryFileLock& lock)
    {
        LineWriter out(job_.TargetPath(), LineWriter::Mode::Safe, TargetExisting(job_));
        LineReader in(temporary);
        std::string line;
        for (int n = format::kHeaderLine; n <= format::kInventoryLine; ++n) {
            in.ReadLine(line);
            if (n == format::kInventoryLine && RewritesRecords(rules_))
                line += FormatTotal(job_.Totals[0]) + "," + FormatTotal(job_.Totals[1]) + ","
                    + std::string(format::inventory_line::kAfterTotals);
            out.WriteLine(line);
        }
        // The temporary file holds only whole lines ending in CR LF, without CR or byte 26
        // inside: reading and rewriting the rest line by line gives back its very bytes.
        out.AppendFileFrom(temporary, in.Offset());
        in.Close();
        lock.Release();
        out.Commit();
    }

    ConversionJob& job_;
    Rules rules_;
    UserInterface& ui_;
    RewriteWarnings warnings_;
};

void CopyAs0400(ConversionJob& job, UserInterface& ui)
{
    ui.ShowMessage("Данные в формате 04.00!");
    // The file system, not the spelling, decides whether both paths are one file.
    if (!SameExistingFile(job.SourcePath, job.TargetPath()))
        CopyFileKeepingTime(job.SourcePath, job.TargetPath(), TargetExisting(job));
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
    job.TargetExisted = false;
    const Rules rules = ChooseConversionRules(job);
    if (rules == Rules::Unsupported) {
        // A mark or an LF before the header moves the version: name that, not the version.
        const std::string start = SourceStartReason(job.SourcePath);
        job.FailureReason = !start.empty() ? "Файл " + job.SourcePath + " " + start
                + " Версия формата читается в нём как " + ShownField(job.SourceVersion) + "."
                                           : "Версия формата «" + Cp866ToUtf8(job.SourceVersion) + "» файла "
                + job.SourcePath + " не поддерживается: ожидались версии 02, 03 или 04.";
        return false;
    }
    try {
        if (rules == Rules::Copy0400)
            CopyAs0400(job, ui);
        else
            TwoPassRewrite(job, rules, ui).Run();
        return true;
    } catch (const TargetExistsError& error) {
        job.TargetExisted = true;
        job.FailureReason = error.what();
    } catch (const std::exception& error) {
        job.FailureReason = error.what();
    } catch (...) {
        job.FailureReason = "Неизвестная ошибка.";
    }
    return false;
}

}  // namespace tovrin
