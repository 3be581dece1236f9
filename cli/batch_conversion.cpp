#include "cli/batch_conversion.h"

#include "cli/batch_user_interface.h"
#include "conversion/company_table.h"
#include "conversion/conversion_job.h"
#include "conversion/convert_file.h"
#include "conversion/inventory_offer.h"
#include "conversion/program_folder_files.h"
#include "conversion/recognize_source.h"

#include "conversion/russian_plural.h"

#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace tovrin::cli {

namespace {

enum class Outcome { Converted, Refused, Skipped, Failed };

bool Exists(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0;
}

// "(3 записи, начислено 112100.50, уплачено 4484.02)" for what the 2000 and 2001 rules wrote.
std::string SummaryText(const ConversionSummary& summary)
{
    if (!summary.HasTotals)
        return {};
    return " (" + CountedNoun(summary.IndividualRecords, "запись", "записи", "записей") + ", начислено "
        + summary.FirstTotal + ", уплачено " + summary.SecondTotal + ")";
}

// The same file under two names (or one): a conversion into the source's own folder.
bool SameFile(const std::string& first, const std::string& second)
{
    struct stat a { };
    struct stat b { };
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev
        && a.st_ino == b.st_ino;
}

bool IsFolder(const std::string& path)
{
    struct stat st { };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void PrintWarnings(const ConversionJob& job, std::ostream& out)
{
    for (const ConversionWarning& warning : job.Warnings)
        out << "Предупреждение: файл " << job.SourcePath << ", строка " << warning.Line << ": " << warning.Text << "\n";
    const long long untold = job.WarningCount - static_cast<long long>(job.Warnings.size());
    if (untold > 0)
        out << "Предупреждение: файл " << job.SourcePath << ": и ещё "
            << CountedNoun(untold, "предупреждение", "предупреждения", "предупреждений") << ".\n";
}

// Targets written in this run, each with the source it was written from.
using WrittenTargets = std::map<std::string, std::string>;

// Result lines of files written go to `out`; failures, refusals and warnings to `err`.
Outcome ConvertOne(ConversionJob& job, BatchUserInterface& ui, const Options& options, const Streams& streams,
                   const InventoryWriter& writeInventory, WrittenTargets& written)
{
    std::ostream& out = streams.out;
    std::ostream& err = streams.err;
    const std::string& source = job.SourcePath;
    try {
        if (!RecognizeSource(job)) {
            err << "Отклонён: Файл " << source << " не выбран или не является файлом ИС.";
            if (!job.FailureReason.empty())
                err << " " << job.FailureReason;
            err << "\n";
            return Outcome::Refused;
        }
    } catch (const std::exception& error) {
        err << "Сбой: " << source << ": " << error.what() << "\n";
        return Outcome::Failed;
    }
    const std::string target = job.TargetPath();
    // A second source of the same name would silently replace what this run has just written.
    if (const auto earlier = written.find(target); earlier != written.end()) {
        err << "Пропущен: " << source << ": файл " << target << " уже записан в этом запуске из " << earlier->second
            << ".\n";
        return Outcome::Skipped;
    }
    if (Exists(target) && !options.overwrite) {
        err << "Пропущен: " << source << ": файл " << target << " существует (перезапись: --overwrite).\n";
        return Outcome::Skipped;
    }
    const bool copies = ChooseConversionRules(job) == ConversionRules::Copy0400;
    const bool replacesSource = SameFile(source, target);
    job.FailOnWarnings = options.strict;
    if (!ConvertFile(job, ui)) {
        err << "Сбой: " << source << ": Сбой при попытке перевода. " << job.FailureReason << "\n";
        PrintWarnings(job, err);
        return Outcome::Failed;
    }
    written.emplace(target, source);
    out << (copies ? "Скопирован (данные в формате 04.00): " : "Переведён: ") << source << " -> " << target
        << SummaryText(job.Summary) << (replacesSource ? "; исходный файл заменён новым" : "") << "\n";
    PrintWarnings(job, err);
    if (options.inventoryPdf && writeInventory && InventoryOffered(job)) {
        const std::string pdf = target + ".adv61.pdf";
        try {
            const std::vector<std::string> warnings = writeInventory(job.ProgramDir, target, pdf);
            out << "Опись АДВ-6-1: " << pdf << "\n";
            for (const std::string& warning : warnings)
                err << warning << "\n";
        } catch (const std::exception& error) {
            err << "Сбой описи АДВ-6-1: " << target << ": " << error.what() << "\n";
            return Outcome::Failed;
        }
    }
    return Outcome::Converted;
}

}  // namespace

int ConvertBatch(const Options& options, const std::string& programDir, const Streams& streams,
                 const InventoryWriter& writeInventory)
{
    // Checked before any file: a copy would otherwise create the mistyped folder tree.
    if (!IsFolder(options.targetDir)) {
        streams.err << "tovrin-convert: нет папки назначения " << options.targetDir << ".\n";
        return kUsageError;
    }
    ConversionJob job;
    job.ProgramDir = WithTrailingSlash(programDir);
    BatchUserInterface ui(options.inn, options.kpp, streams.err);
    WrittenTargets written;
    bool failed = false;
    bool refusedOrSkipped = false;
    for (const std::string& source : options.sources) {
        job.SourcePath = source;
        job.SourceName = std::filesystem::path(source).filename().string();
        job.TargetDir = WithTrailingSlash(options.targetDir);
        job.TargetName = job.SourceName;
        switch (ConvertOne(job, ui, options, streams, writeInventory, written)) {
        case Outcome::Converted:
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
    return refusedOrSkipped ? kSomeRefusedOrSkipped : kAllDone;
}

}  // namespace tovrin::cli
