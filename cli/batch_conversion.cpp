#include "batch_conversion.h"

#include "batch_user_interface.h"
#include "company_table.h"
#include "conversion_job.h"
#include "convert_file.h"
#include "recognize_source.h"

#include <filesystem>
#include <sys/stat.h>

namespace tovrin::cli {

namespace {

enum class Outcome { Converted, Refused, Skipped, Failed };

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// The inventory is offered for what the 2000 and 2001 rules wrote, when the company table exists.
bool InventoryOffered(const ConversionJob& job)
{
    return job.SourceVersion != "04.00" && !job.IsSummary && Exists(CompanyTablePath(job.ProgramDir));
}

Outcome ConvertOne(ConversionJob& job, BatchUserInterface& ui, const Options& options, std::ostream& out,
                   const InventoryWriter& writeInventory)
{
    const std::string& source = job.SourcePath;
    try {
        if (!RecognizeSource(job)) {
            out << "Отклонён: Файл " << source << " не выбран или не является файлом ИС.";
            if (!job.FailureReason.empty())
                out << " " << job.FailureReason;
            out << "\n";
            return Outcome::Refused;
        }
    } catch (const std::exception& error) {
        out << "Сбой: " << source << ": " << error.what() << "\n";
        return Outcome::Failed;
    }
    const std::string target = job.TargetPath();
    if (Exists(target) && !options.overwrite) {
        out << "Пропущен: " << source << ": файл " << target << " существует (перезапись: --overwrite).\n";
        return Outcome::Skipped;
    }
    const bool copies = ChooseConversionRules(job) == ConversionRules::Copy0400;
    if (!ConvertFile(job, ui)) {
        ui.TakeMessages();
        out << "Сбой: " << source << ": Сбой при попытке перевода. " << job.FailureReason << "\n";
        return Outcome::Failed;
    }
    ui.TakeMessages();
    out << (copies ? "Скопирован (данные в формате 04.00): " : "Переведён: ") << source << " -> " << target << "\n";
    if (options.inventoryPdf && writeInventory && InventoryOffered(job)) {
        const std::string pdf = target + ".adv61.pdf";
        try {
            writeInventory(job, pdf);
            out << "Опись АДВ-6-1: " << pdf << "\n";
        } catch (const std::exception& error) {
            out << "Сбой описи АДВ-6-1: " << target << ": " << error.what() << "\n";
            return Outcome::Failed;
        }
    }
    return Outcome::Converted;
}

}  // namespace

int ConvertBatch(const Options& options, const std::string& programDir, std::ostream& out,
                 const InventoryWriter& writeInventory)
{
    ConversionJob job;
    job.ProgramDir = WithSlash(programDir);
    BatchUserInterface ui(options.inn, options.kpp);
    bool failed = false;
    bool refusedOrSkipped = false;
    for (const std::string& source : options.sources) {
        job.SourcePath = source;
        job.SourceName = std::filesystem::path(source).filename().string();
        job.TargetDir = WithSlash(options.targetDir);
        job.TargetName = job.SourceName;
        switch (ConvertOne(job, ui, options, out, writeInventory)) {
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
        out.flush();
    }
    if (failed)
        return kSomeFailed;
    return refusedOrSkipped ? kSomeRefusedOrSkipped : kAllDone;
}

}  // namespace tovrin::cli
