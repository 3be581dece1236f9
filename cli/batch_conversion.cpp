#include "cli/batch_conversion.h"

#include "cli/batch_user_interface.h"
#include "company_table/company_table.h"
#include "conversion/conversion_messages.h"
#include "conversion/conversion_plan.h"
#include "conversion/conversion_request.h"
#include "conversion/convert_file.h"
#include "conversion/inventory_offer.h"
#include "conversion/recognize_source.h"
#include "conversion/warning_report.h"
#include "files/output_file.h"
#include "files/target_exists_error.h"
#include "record_check/check_list.h"
#include "record_text/one_line.h"
#include "record_text/record_format.h"
#include "record_text/russian_plural.h"
#include "settings/program_folder_files.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace tovrin::cli {

namespace {

enum class Outcome { Converted, ConvertedWithErrors, Refused, Skipped, Failed };

// A reason built from pieces (a file error ends in its quoted path), ending as a sentence.
std::string Sentence(std::string reason)
{
    if (reason.empty())
        return "причина не известна.";
    if (std::string_view(".!?").find(reason.back()) == std::string_view::npos)
        reason += '.';
    return reason;
}

// "(3 записи, начислено 112100.50, в том числе больничные 4484.02)" for what the 2000 and 2001
// rules wrote: the pack's two totals, of which the second is the sick leave and stipends.
std::string SummaryText(const ConversionSummary& summary)
{
    if (!summary.HasTotals)
        return {};
    return " (" + CountedNoun(summary.IndividualRecords, "запись", "записи", "записей") + ", начислено "
        + summary.FirstTotal + ", в том числе больничные " + summary.SecondTotal + ")";
}

// The file's line on standard output: what was written, and what became of the source when
// the target was the source or another name of it.
std::string ResultLine(const ConversionOutcome& outcome, const std::string& source, const std::string& target)
{
    const bool copied = outcome.Copied;
    const TargetIs targetIs = outcome.Target;
    // The 04.00 copy writes nothing where the file itself already stands.
    const std::string kept = "Оставлен как есть (данные в формате 04.00): " + source + ": ";
    if (copied) {
        switch (targetIs) {
        case TargetIs::Elsewhere:
            break;
        case TargetIs::TheSource:
            return kept + "это и есть файл назначения, копировать нечего";
        case TargetIs::LinkToSource:
            return kept + target + " — символическая ссылка на него, копировать нечего";
        case TargetIs::OtherNameOfSource:
            return kept + target + " — другое имя (жёсткая ссылка) этого же файла, копировать нечего";
        }
        return "Скопирован (данные в формате 04.00): " + source + " -> " + target;
    }
    std::string line = "Переведён: " + source + " -> " + target + SummaryText(outcome.Summary);
    switch (targetIs) {
    case TargetIs::Elsewhere:
        break;
    case TargetIs::TheSource:
        return line + "; исходный файл заменён новым";
    case TargetIs::LinkToSource:
        return line + "; заменена только символическая ссылка на исходный файл, сам он не изменён";
    case TargetIs::OtherNameOfSource:
        return line + "; заменено только другое имя (жёсткая ссылка) исходного файла, сам он не изменён";
    }
    return line;
}

// " — проверка: ошибок нет", " — проверка: 2 ошибки, 1 предупреждение": the check's verdict on
// the file as it now stands at the target.
std::string VerdictSuffix(const record_check::CheckReport& verdict)
{
    std::string counts = record_check::CountsText(verdict);
    if (verdict.Errors() + verdict.Warnings() == 0)
        counts = "ошибок нет";
    else if (verdict.Errors() == 0)
        counts = "ошибок нет, " + counts;
    return " — проверка: " + counts;
}

// The check's findings in its own form, "PATH:LINE:COLUMN: ошибка: TEXT", with what was only
// counted.
void PrintFindings(const std::string& targetPath, const record_check::CheckReport& verdict, std::ostream& out)
{
    const std::string shown = OneLine(targetPath);
    for (const record_check::Finding& finding : verdict.Shown())
        out << OneLine(record_check::FindingLine(shown, finding)) << "\n";
    if (const long long unshown = verdict.Unshown(); unshown > 0)
        out << shown << ": ещё " << CountedNoun(unshown, "находка", "находки", "находок") << " не показаны\n";
}

bool IsFolder(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The warnings grouped by kind, as the wizard's box lists them, each line naming the file.
void PrintWarnings(const std::string& sourcePath, const WarningTally& warnings, std::ostream& out)
{
    if (warnings.Count == 0)
        return;
    const std::string file = "Предупреждение: файл " + OneLine(sourcePath);
    out << file << ": " << WarningCountText(warnings.Count) << ".";
    if (const std::string lost = DataLossText(warnings); !lost.empty())
        out << " " << lost;
    out << "\n";
    for (const WarningReportLine& line : WarningReportLines(warnings)) {
        if (line.What == WarningReportLine::Role::Warning)
            out << file << ", строка " << line.Line << ": " << OneLine(line.Text) << "\n";
        else
            out << file << ": " << OneLine(line.Text) << "\n";
    }
}

// An existing file is kept without --overwrite, whether it stood there from the start or
// appeared while the run wrote (another run into the same folder): `what` is the file's line.
Outcome SkipExisting(const std::string& what, const std::string& path, std::ostream& err)
{
    err << "Пропущен: " << what << "файл " << OneLine(path) << " существует (перезапись: --overwrite).\n";
    return Outcome::Skipped;
}

// Why the company table of `programDir` cannot fill the inventory (missing, damaged, cut
// short, empty or unreadable); nothing when its first record reads.
std::optional<std::string> CompanyTableProblem(const std::string& programDir)
{
    try {
        ReadFirstRecord(CompanyTablePath(programDir));
    } catch (const std::exception& error) {
        return error.what() + std::string("; без неё опись не заполнить.");
    }
    return std::nullopt;
}

// Why a file converted with --inventory-pdf gets no inventory.
std::string NoInventoryReason(const ConversionRequest& request)
{
    const std::string only = "опись составляется для индивидуальных сведений, переведённых из форматов 2000 и 2001 гг.";
    if (request.Source.IsSummary)
        return "это сводный файл (вид «СВОД»), а " + only;
    if (request.Source.Version == record_format::kTargetVersion)
        return "файл уже был в формате 04.00 и только скопирован, а " + only;
    if (const auto problem = CompanyTableProblem(request.ProgramDir))
        return *problem;
    return "Таблица " + CompanyTablePath(request.ProgramDir) + " не является файлом; без неё опись не заполнить.";
}

// The inventory PDF beside the file just written; an existing one is kept without --overwrite.
Outcome WriteInventory(const ConversionRequest& request, const Options& options, const Streams& streams,
                       const InventoryWriter& writeInventory)
{
    std::ostream& out = streams.out;
    std::ostream& err = streams.err;
    const std::string pdf = request.TargetPath() + ".adv61.pdf";
    if (EntryExists(pdf) && !options.overwrite)
        return SkipExisting("опись АДВ-6-1: ", pdf, err);
    // A table that stands there but cannot be read leaves the inventory out, as a missing one
    // does: the conversion itself has succeeded.
    if (const auto problem = CompanyTableProblem(request.ProgramDir)) {
        err << "Пропущен: опись АДВ-6-1: " << OneLine(request.TargetPath()) << ": " << OneLine(*problem) << "\n";
        return Outcome::Skipped;
    }
    try {
        const std::vector<std::string> warnings =
            writeInventory(request.ProgramDir, request.TargetPath(), pdf, options.overwrite);
        out << "Опись АДВ-6-1: " << OneLine(pdf) << "\n";
        for (const std::string& warning : warnings)
            err << OneLine(warning) << "\n";
    } catch (const TargetExistsError&) {
        return SkipExisting("опись АДВ-6-1: ", pdf, err);
    } catch (const std::exception& error) {
        err << "Сбой описи АДВ-6-1: " << OneLine(request.TargetPath()) << ": " << OneLine(Sentence(error.what()))
            << "\n";
        return Outcome::Failed;
    }
    return Outcome::Converted;
}

// Targets written in this run, each with the source it was written from.
using WrittenTargets = std::map<std::string, std::string>;

// Result lines of files written go to `out`; failures, refusals and warnings to `err`.
Outcome ConvertOne(ConversionRequest& request, BatchUserInterface& ui, const Options& options, const Streams& streams,
                   const InventoryWriter& writeInventory, WrittenTargets& written)
{
    std::ostream& out = streams.out;
    std::ostream& err = streams.err;
    const std::string source = OneLine(request.SourcePath);
    const std::string targetPath = request.TargetPath();
    const std::string target = OneLine(targetPath);
    RecognitionResult recognition;
    try {
        recognition = RecognizeSource(request.SourcePath, request.Calls);
    } catch (const std::exception& error) {
        err << "Сбой: " << source << ": " << OneLine(Sentence(error.what())) << "\n";
        return Outcome::Failed;
    }
    const PlanStep step = PlanConversion(recognition, targetPath, options.overwrite);
    if (step == PlanStep::Refuse) {
        const std::string& reason = std::get<SourceRefusal>(recognition).Reason;
        err << "Отклонён: " << NotARecordFileText(source);
        if (!reason.empty())
            err << " " << OneLine(reason);
        err << "\n";
        return Outcome::Refused;
    }
    // A second source of the same name would silently replace what this run has just written.
    if (const auto earlier = written.find(targetPath); earlier != written.end()) {
        err << "Пропущен: " << source << ": файл " << target << " уже записан в этом запуске из " << earlier->second
            << ".\n";
        return Outcome::Skipped;
    }
    if (step == PlanStep::Skip)
        return SkipExisting(source + ": ", targetPath, err);
    request.Source = std::get<SourceRecognition>(recognition);
    const ConversionResult result = ConvertFile(request, ui);
    if (const auto* failed = std::get_if<FailedConversion>(&result)) {
        if (failed->TargetExisted)
            return SkipExisting(source + ": ", targetPath, err);
        if (failed->RefusingVerdict) {
            err << "Отклонён: " << source << ": " << OneLine(Sentence(failed->Reason)) << "\n";
            PrintFindings(targetPath, *failed->RefusingVerdict, err);
            PrintWarnings(request.SourcePath, failed->Warnings, err);
            return Outcome::Refused;
        }
        // The line's own word says it failed; the reason follows without a second «Сбой».
        err << "Сбой: " << source << ": " << OneLine(Sentence(failed->Reason)) << "\n";
        PrintWarnings(request.SourcePath, failed->Warnings, err);
        return Outcome::Failed;
    }
    const auto& outcome = std::get<ConversionOutcome>(result);
    written.emplace(targetPath, source);
    out << ResultLine(outcome, source, target) << VerdictSuffix(outcome.Verdict) << "\n";
    PrintFindings(targetPath, outcome.Verdict, err);
    PrintWarnings(request.SourcePath, outcome.Warnings, err);
    const Outcome converted = outcome.Verdict.Errors() > 0 ? Outcome::ConvertedWithErrors : Outcome::Converted;
    if (!options.inventoryPdf || !writeInventory)
        return converted;
    // Asked for and not made is said, as for a PDF that already exists.
    if (!InventoryOffered(request.Source, request.ProgramDir, request.Calls)) {
        err << "Пропущен: опись АДВ-6-1: " << target << ": " << OneLine(NoInventoryReason(request)) << "\n";
        return Outcome::Skipped;
    }
    const Outcome inventory = WriteInventory(request, options, streams, writeInventory);
    return inventory == Outcome::Converted ? converted : inventory;
}

}  // namespace

int ConvertBatch(const Options& options, const std::string& programDir, const Streams& streams,
                 const InventoryWriter& writeInventory)
{
    // Checked before any file: a copy would otherwise create the mistyped folder tree.
    if (!IsFolder(options.targetDir)) {
        streams.err << "tovrin-convert: нет папки назначения " << OneLine(options.targetDir) << ".\n";
        return kUsageError;
    }
    BatchUserInterface ui(options.inn, options.kpp, streams.err);
    WrittenTargets written;
    bool failed = false;
    bool refusedOrSkipped = false;
    bool checkFoundErrors = false;
    for (const std::string& source : options.sources) {
        ConversionRequest request{source,
                                  {},
                                  WithTrailingSlash(options.targetDir),
                                  std::filesystem::path(source).filename().string(),
                                  WithTrailingSlash(programDir),
                                  std::nullopt,
                                  options.strict,
                                  options.overwrite};
        switch (ConvertOne(request, ui, options, streams, writeInventory, written)) {
        case Outcome::Converted:
            break;
        case Outcome::ConvertedWithErrors:
            checkFoundErrors = true;
            break;
        case Outcome::Refused:
        case Outcome::Skipped:
            refusedOrSkipped = true;
            break;
        case Outcome::Failed:
            failed = true;
            break;
        }
        streams.out.flush();
        streams.err.flush();
    }
    if (failed)
        return kSomeFailed;
    if (refusedOrSkipped)
        return kSomeRefusedOrSkipped;
    return checkFoundErrors ? kCheckFoundErrors : kAllDone;
}

}  // namespace tovrin::cli
