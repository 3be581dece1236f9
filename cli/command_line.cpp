/*
 * Parses tovrin-convert's command line into Options, using the shared ParseArguments, and holds
 * the command's usage text. The shared parser deals with option syntax, unknown options and
 * misplaced values. ParseCommandLine then checks the rules that only this command has: a non-empty
 * --program-dir, --inn and --kpp given together, and at least one source followed by a non-empty
 * target folder. Each broken rule throws UsageError with a text from cli_messages.
 */
#include "cli/command_line.h"

#include "cli/cli_error.h"
#include "cli/cli_messages.h"
#include "cli/command_line_parser.h"

namespace tovrin::cli {

// ReportUsageError repeats the text up to the first blank line (the synopsis) after a problem. The
// rest appears only in the full help, so the first blank line must stay right after the synopsis.
const char* const kUsage = "Использование: tovrin-convert [--program-dir ПАПКА] [--inn ИНН --kpp КПП]\n"
                           "                      [--overwrite] [--strict] [--inventory-pdf]\n"
                           "                      [--] ИСХОДНЫЙ_ФАЙЛ... ПАПКА_НАЗНАЧЕНИЯ\n"
                           "\n"
                           "Переводит файлы индивидуальных сведений ПФР форматов 2000 и 2001 гг. в формат\n"
                           "04.00. Каждый файл записывается в ПАПКУ_НАЗНАЧЕНИЯ под своим именем. Если это\n"
                           "папка исходного файла, он сам заменяется новым (только с --overwrite); иначе\n"
                           "исходный файл не меняется.\n"
                           "\n"
                           "  --program-dir ПАПКА   папка программы Велта (TMP, TABL/FIRMA.DBF);\n"
                           "                        по умолчанию TOVRIN_PROGRAM_DIR или папка tovrin-convert\n"
                           "  --inn ИНН --kpp КПП   реквизиты страхователя на случай, если таблицу\n"
                           "                        TABL/FIRMA.DBF прочитать нельзя; указываются вместе,\n"
                           "                        могут быть пустыми\n"
                           "  --overwrite           перезаписывать существующие файлы в папке назначения\n"
                           "  --strict              файл, при переводе которого есть предупреждения\n"
                           "                        (данные, которые формат заставил отбросить),\n"
                           "                        считать не переведённым и не записывать; новый\n"
                           "                        файл, в котором проверка находит ошибки, тоже\n"
                           "                        не записывать (он отклоняется)\n"
                           "  --inventory-pdf       для переведённых файлов 2000 и 2001 гг. записать опись\n"
                           "                        АДВ-6-1 в PDF рядом с новым файлом (ИМЯ.adv61.pdf)\n"
                           "  -h, --help            показать эту справку\n"
                           "  --version             показать версию программы\n"
                           "  --                    дальше только файлы и папка, даже если имя\n"
                           "                        начинается с «-»\n"
                           "\n"
                           "Параметр со значением можно записать и так: --program-dir=ПАПКА.\n"
                           "Строки о переведённых файлах выводятся на стандартный вывод, каждая с выводом\n"
                           "проверки нового файла («— проверка: ошибок нет»); находки проверки, сбои,\n"
                           "отказы, предупреждения и ожидание - на стандартный вывод ошибок. Если папка\n"
                           "программы занята другим переводом, tovrin-convert ждёт его окончания.\n"
                           "\n"
                           "Код завершения: 0 - все файлы переведены или скопированы; 1 - перевод хотя бы\n"
                           "одного файла не удался; 3 - сбоев нет, но файл отклонён или пропущен;\n"
                           "4 - все файлы записаны, но проверка находит ошибки хотя бы в одном из них\n"
                           "(фонд его не примет); 2 - ошибка в командной строке.\n"
                           "\n"
                           "Пример: tovrin-convert --program-dir ~/velta ~/ПФР/2001/*00.0* ~/ПФР/04.00\n";

Options ParseCommandLine(const std::vector<std::string>& arguments)
{
    // program-dir, inn and kpp take a value; overwrite, strict and inventory-pdf take none. Syntax
    // mistakes throw inside ParseArguments before any check below runs.
    const ParsedArguments parsed = ParseArguments(
        arguments, {{"program-dir", true}, {"inn", true}, {"kpp", true}, {"overwrite"}, {"strict"}, {"inventory-pdf"}});
    Options options;
    options.help = parsed.help;
    options.version = parsed.version;
    // Returning here skips every check below, so "--help" or "--version" given without files is
    // not a usage error.
    if (options.help || options.version)
        return options;
    // Given and empty is no folder at all: the program's own folder would be taken instead.
    if (const auto programDir = parsed.Value("program-dir")) {
        if (programDir->empty())
            throw UsageError(cli_messages::ValueEmpty("--program-dir"));
        options.programDir = *programDir;
    }
    // If an option is repeated, Value keeps the last value, so "--inn 1 --inn 2" gives "2".
    // "--inn=" gives an empty string, not nothing, which matches the help's note that requisites
    // may be empty.
    options.inn = parsed.Value("inn");
    options.kpp = parsed.Value("kpp");
    options.overwrite = parsed.IsSet("overwrite");
    options.strict = parsed.IsSet("strict");
    options.inventoryPdf = parsed.IsSet("inventory-pdf");
    // For example, "--inn 123" without --kpp throws, while "--inn= --kpp=" passes with both values
    // empty.
    if (options.inn.has_value() != options.kpp.has_value())
        throw UsageError(cli_messages::InnAndKppTogether());
    std::vector<std::string> positional = parsed.positional;
    // Two is the minimum because the last argument is always the target; "a.txt out" gives sources
    // {"a.txt"} and target "out".
    if (positional.size() < 2)
        throw UsageError(cli_messages::SourcesAndTargetNeeded());
    // Files and the folder are told apart only by position, so a folder placed anywhere other than
    // last is read as a source.
    options.targetDir = positional.back();
    positional.pop_back();
    // An empty name would mean the working folder, where the sources themselves may lie.
    if (options.targetDir.empty())
        throw UsageError(cli_messages::TargetEmpty());
    // Because the target has been popped, what is left here is exactly the sources, in the order
    // they were given.
    options.sources = std::move(positional);
    return options;
}

}  // namespace tovrin::cli
