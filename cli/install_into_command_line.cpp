/*
 * Holds the usage text of tovrin-install-into and turns its arguments into InstallOptions. The
 * shared parser is given "remove" as the only extra option. Help and version end parsing before
 * any folder is checked, so "--help" alone needs no folder. Otherwise exactly one non-empty
 * positional argument must remain, and each breach throws UsageError with a message from
 * cli_messages.
 */
#include "cli/install_into_command_line.h"

#include "cli/cli_error.h"
#include "cli/cli_messages.h"
#include "cli/command_line_parser.h"

namespace tovrin::cli {

// Printed on --help and passed to ReportUsageError on a usage error; the exit codes listed at its
// end are kInstallDone, kInstallRefused and kInstallUsageError, and must stay in step with them.
const char* const kInstallUsage = "Использование: tovrin-install-into [--] ПАПКА_ВЕЛТЫ\n"
                                  "               tovrin-install-into --remove [--] ПАПКА_ВЕЛТЫ\n"
                                  "\n"
                                  "Кладёт в папку программы Велта файлы запуска tovrin и tovrin-convert,\n"
                                  "которые запускают программы пакета (/usr/lib/tovrin) с этой папкой как папкой\n"
                                  "программы, и добавляет в меню рабочего стола пункты «Перевод ИС (ПАПКА)»\n"
                                  "и «Просмотр и проверка файла ИС (ПАПКА)».\n"
                                  "После обновления пакета все такие папки работают с новой версией. Чужой файл\n"
                                  "с именем tovrin или tovrin-convert не заменяется: тогда не записывается ничего.\n"
                                  "VELTA.INI, TABL/ и TMP/ не меняются.\n"
                                  "\n"
                                  "  --remove     удалить файлы запуска и пункты меню этой папки (и когда самой\n"
                                  "               папки уже нет)\n"
                                  "  -h, --help   показать эту справку\n"
                                  "  --version    показать версию программы\n"
                                  "  --           дальше только имя папки, даже если оно начинается с «-»\n"
                                  "\n"
                                  "Код завершения: 0 - готово; 1 - отказ или сбой (при отказе на проверке\n"
                                  "не записывается ничего); 2 - ошибка в командной строке.\n";

InstallOptions ParseInstallCommandLine(const std::vector<std::string>& arguments)
{
    const ParsedArguments parsed = ParseArguments(arguments, {{"remove"}});
    InstallOptions options;
    options.help = parsed.help;
    options.version = parsed.version;
    options.remove = parsed.IsSet("remove");
    // Help or version wins over everything else: the folder count is not checked, and a --remove
    // beside them is recorded but never acted on, since main handles help and version first.
    if (options.help || options.version)
        return options;
    const std::vector<std::string>& folders = parsed.positional;
    if (folders.empty())
        throw UsageError(cli_messages::NoFolder());
    if (folders.size() > 1)
        throw UsageError(cli_messages::MoreThanOneFolder());
    // An argument given as "" passes the count above but names no folder, so it is refused on its
    // own.
    if (folders.front().empty())
        throw UsageError(cli_messages::EmptyFolderName());
    options.folder = folders.front();
    return options;
}

}  // namespace tovrin::cli
