#include "cli/command_line.h"

#include "cli/cli_error.h"
#include "cli/cli_messages.h"
#include "record_text/one_line.h"

#include <optional>

namespace tovrin::cli {

const char* const kUsage = "Использование: tovrin-convert [--program-dir ПАПКА] [--inn ИНН --kpp КПП]\n"
                           "                      [--overwrite] [--strict] [--inventory-pdf]\n"
                           "                      ИСХОДНЫЙ_ФАЙЛ... ПАПКА_НАЗНАЧЕНИЯ\n"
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
                           "                        считать не переведённым и не записывать\n"
                           "  --inventory-pdf       для переведённых файлов 2000 и 2001 гг. записать опись\n"
                           "                        АДВ-6-1 в PDF рядом с новым файлом (ИМЯ.adv61.pdf)\n"
                           "  -h, --help            показать эту справку\n"
                           "  --version             показать версию программы\n"
                           "\n"
                           "Параметр со значением можно записать и так: --program-dir=ПАПКА.\n"
                           "Строки о переведённых файлах выводятся на стандартный вывод; сбои, отказы,\n"
                           "предупреждения и ожидание - на стандартный вывод ошибок. Если папка программы\n"
                           "занята другим переводом, tovrin-convert ждёт его окончания.\n"
                           "\n"
                           "Код завершения: 0 - все файлы переведены или скопированы; 1 - перевод хотя бы\n"
                           "одного файла не удался; 3 - сбоев нет, но файл отклонён или пропущен;\n"
                           "2 - ошибка в командной строке.\n"
                           "\n"
                           "Пример: tovrin-convert --program-dir ~/velta ~/ПФР/2001/*00.0* ~/ПФР/04.00\n";

namespace {
bool TakesValue(const std::string& option)
{
    return option == "--program-dir" || option == "--inn" || option == "--kpp";
}

bool IsFlag(const std::string& option)
{
    return option == "--overwrite" || option == "--strict" || option == "--inventory-pdf" || option == "--help"
        || option == "--version";
}
}  // namespace

Options ParseCommandLine(const std::vector<std::string>& arguments)
{
    Options options;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // "--name=value" is "--name value"; only options that take a value accept it.
        std::string argument = arguments[i];
        std::optional<std::string> attached;
        if (!optionsEnded && argument.starts_with("--") && argument.find('=') != std::string::npos) {
            attached = argument.substr(argument.find('=') + 1);
            argument.erase(argument.find('='));
            if (!TakesValue(argument))
                throw UsageError(IsFlag(argument) ? cli_messages::TakesNoValue(argument)
                                                  : cli_messages::UnknownOption(OneLine(argument)));
        }
        auto value = [&](const std::string& name) {
            if (attached)
                return *attached;
            if (i + 1 >= arguments.size())
                throw UsageError(cli_messages::ValueNeeded(name));
            return arguments[++i];
        };
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            positional.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--program-dir") {
            options.programDir = value(argument);
        } else if (argument == "--inn") {
            options.inn = value(argument);
        } else if (argument == "--kpp") {
            options.kpp = value(argument);
        } else if (argument == "--overwrite") {
            options.overwrite = true;
        } else if (argument == "--strict") {
            options.strict = true;
        } else if (argument == "--inventory-pdf") {
            options.inventoryPdf = true;
        } else {
            throw UsageError(cli_messages::UnknownOption(OneLine(argument)));
        }
    }
    if (options.help || options.version)
        return options;
    if (options.inn.has_value() != options.kpp.has_value())
        throw UsageError(cli_messages::InnAndKppTogether());
    if (positional.size() < 2)
        throw UsageError(cli_messages::SourcesAndTargetNeeded());
    options.targetDir = positional.back();
    positional.pop_back();
    // An empty name would mean the working folder, where the sources themselves may lie.
    if (options.targetDir.empty())
        throw UsageError(cli_messages::TargetEmpty());
    options.sources = std::move(positional);
    return options;
}

}  // namespace tovrin::cli
