/*
 * Builds the Russian texts that the command-line programs show for refusals and failures. Each
 * function returns a new std::string, so callers can join the pieces they need. Some texts are
 * fragments for a caller to frame: the NameHas reasons, the action names and NotStarted start in
 * lower case and have no final period. Others are whole sentences. Functions that take `shown`
 * receive a path already formatted for display and only splice it in. NotStarted is the only one
 * that uses the files layer, to get the system's text for an error code.
 */
#include "cli/cli_messages.h"

#include "files/io_messages.h"

namespace tovrin::cli::cli_messages {

// ReportUsageError prints this as the last line of every usage error; for "tovrin-convert" it
// gives "Подробнее: tovrin-convert --help".
std::string WholeHelp(const std::string& program) { return "Подробнее: " + program + " --help"; }
std::string BadCommandLine() { return "Командная строка не разобрана."; }
std::string ValueEmpty(const std::string& option)
{
    // ParseCommandLine throws this when --program-dir is given an empty value. The advice to leave
    // the option out works because then the program's own folder is used.
    return "Значение " + option + " пусто; укажите папку или не указывайте параметр.";
}
std::string TakesNoValue(const std::string& option) { return "Параметр " + option + " не принимает значения."; }
std::string UnknownOption(const std::string& option) { return "Неизвестный параметр " + option + "."; }
std::string ValueNeeded(const std::string& option) { return "После " + option + " нужно значение."; }
std::string InnAndKppTogether() { return "Параметры --inn и --kpp указываются вместе."; }
std::string SourcesAndTargetNeeded() { return "Нужны хотя бы один исходный файл и папка назначения."; }
std::string TargetEmpty() { return "Не выбрана папка: ПАПКА_НАЗНАЧЕНИЯ пуста."; }
std::string DefaultFolderRefused(const std::string& problem)
{
    // `problem` must have no final period, because one is added here before the advice. The "\n"
    // joins make the message three lines long, so problem "нет VELTA.INI" becomes "нет
    // VELTA.INI.\nУкажите ...".
    return problem
        + ".\nУкажите папку программы Велта (с VELTA.INI и TABL/FIRMA.DBF): tovrin-convert --program-dir "
          "ПАПКА ...,\nили установите программы в неё командой tovrin-install-into ПАПКА и запускайте "
          "ПАПКА/tovrin-convert.";
}

std::string OptionValue(const std::string& option) { return "Значение " + option; }
std::string RequisitesNotGiven(const std::string& tableProblem)
{
    // The table's problem opens the sentence and the missing requisites follow a comma, so
    // `tableProblem` should start with a capital and end without punctuation.
    return tableProblem + ", а реквизиты страхователя не заданы: укажите --inn и --kpp.";
}
std::string WaitingForProgramFolder(const std::string& programDir)
{
    return "Ожидание: папка программы " + programDir
        + " занята другим переводом; перевод начнётся, когда она освободится.";
}

std::string NotStarted(const std::string& program, int code)
{
    // SystemErrorText turns `code` into text. The result starts in lower case so that it can
    // follow a program name or another prefix.
    return "не удалось запустить " + program + ": " + SystemErrorText(code);
}
std::string NotStartedMissing(const std::string& program)
{
    return "не удалось запустить " + program + " (нет такого файла, или он не исполняемый)";
}
std::string EndedWithError(const std::string& program) { return program + " завершилась с ошибкой"; }

std::string NoFolder() { return "Не указана папка программы Велта."; }
std::string MoreThanOneFolder() { return "Указано больше одной папки; папки с пробелами в имени берите в кавычки."; }
std::string EmptyFolderName() { return "Имя папки пусто."; }

// The reasons from here to NameNotUtf8 are what FolderNameProblem returns. They are lower case
// with no period because FolderNameUnfit puts them after a colon.
std::string NameHasTab() { return "в нём знак табуляции"; }
std::string NameHasCarriageReturn() { return "в нём возврат каретки (CR)"; }
std::string NameHasLineFeed() { return "в нём перевод строки"; }
std::string NameHasPercent() { return "в нём знак %, которым меню отмечает подстановки"; }
std::string NameHasControlCharacter() { return "в нём управляющий символ"; }
std::string NameNotUtf8() { return "оно записано не в кодировке UTF-8 (например, в кодировке DOS или Windows)"; }

std::string LauncherIsLink(const std::string& shown)
{
    return shown
        + " - символическая ссылка; файл запуска не пишется ни по ней, ни вместо неё. "
          "Удалите ссылку, если она не нужна, и повторите.";
}
std::string LauncherIsFolder(const std::string& shown)
{
    return shown + " - папка; файл запуска с этим именем записать нельзя.";
}
std::string LauncherIsOtherKind(const std::string& shown, const std::string& kind)
{
    // "оставлен(а)" fits either grammatical gender of the noun passed as `kind`.
    return shown + " - " + kind + ", а не файл запуска; оставлен(а) как есть.";
}
std::string LauncherIsPackageProgram(const std::string& shown)
{
    return shown + " - сама программа пакета; файлы запуска в её папку не пишутся.";
}
std::string LauncherIsForeign(const std::string& shown, bool program)
{
    // `program` chooses between a program installed into the folder by other means and any other
    // file not written by tovrin-install-into. Both end with the same advice to rename or remove
    // it.
    return shown
        + (program ? " - программа, установленная в папку иначе (например, cmake --install)"
                   : " - не файл запуска tovrin-install-into")
        + "; он оставлен как есть. Переименуйте или удалите его и повторите.";
}
std::string NotAFolderFor(const std::string& shown, const std::string& what)
{
    return shown + " - не папка (" + what + ").";
}
std::string FolderNotWritable(const std::string& shown, const std::string& what, bool readOnlyFileSystem)
{
    // `readOnlyFileSystem` chooses the cause given: a read-only file system, otherwise missing
    // access rights.
    return "в папку " + shown + " нельзя записывать (" + what
        + "): " + (readOnlyFileSystem ? "файловая система только для чтения" : "нет прав доступа") + ".";
}
// EntryName opens each menu entry's name with one of these two titles and appends the shown folder
// in parentheses.
std::string WizardMenuTitle() { return "Перевод ИС"; }
std::string PackWindowMenuTitle() { return "Просмотр и проверка файла ИС"; }
std::string EntryIsFolder(const std::string& shown)
{
    return shown + " - папка; пункт меню с этим именем записать нельзя.";
}
std::string NoHomeForEntry()
{
    // This covers the case where EntryFolder returns nothing: HOME is unset or not absolute, and
    // XDG_DATA_HOME is missing or relative.
    return "не задана переменная HOME (полный путь домашней папки) и нет XDG_DATA_HOME: некуда записать пункт меню.";
}
std::string NothingWritten() { return "ничего не записано."; }
std::string NoSuchFolder(const std::string& shown) { return "нет папки " + shown + "."; }
std::string FolderNameUnfit(const std::string& shown, const std::string& reason)
{
    return "имя папки " + shown + " нельзя записать в пункт меню: " + reason
        + ". Переименуйте папку и повторите; ничего не записано.";
}
std::string PackageFolder(const std::string& shown)
{
    return shown
        + " - папка самих программ пакета; файлы запуска кладутся в папку программы Велта "
          "(с VELTA.INI и TABL/FIRMA.DBF); ничего не записано.";
}
std::string PackageProgramMissing(const std::string& shown)
{
    return "нет программы пакета " + shown + "; установите пакет tovrin снова; ничего не записано.";
}
std::string NoSettingsFile(const std::string& shown)
{
    return "в папке " + shown + " нет VELTA.INI; файлы запуска всё равно записываются.";
}
// The texts from here to RemovingMenuEntry are noun phrases with no period. They are meant to fill
// the `what` slot of NotAFolderFor or FolderNotWritable.
std::string CheckingLauncher() { return "проверка файла запуска"; }
std::string LaunchersWhat() { return "файлы запуска"; }
std::string MenuEntryWhat() { return "пункт меню"; }
std::string CreatingMenuFolder() { return "создание папки пунктов меню"; }
std::string RemovingLauncher() { return "удаление файла запуска"; }
std::string RemovingMenuEntry() { return "удаление пункта меню"; }
std::string NoHomeNothingRemoved()
{
    // This is the removal counterpart of NoHomeForEntry: without a folder for the entries, the
    // entry to remove cannot be located.
    return "не задана переменная HOME (полный путь домашней папки) и нет XDG_DATA_HOME: неизвестно, где пункт "
           "меню. Ничего не удалено.";
}
std::string NotAFolderNothingRemoved(const std::string& shown) { return shown + " - не папка. Ничего не удалено."; }
std::string NotOurLauncher(const std::string& shown)
{
    return shown + " - не файл запуска tovrin-install-into; оставлен.";
}
std::string NeitherFolderNorEntry(const std::string& shownFolder, const std::string& shownEntry)
{
    return "нет ни папки " + shownFolder + ", ни её пункта меню " + shownEntry + ". Ничего не удалено.";
}
std::string NothingToRemove(const std::string& shownFolder, const std::string& shownEntry)
{
    return "в папке " + shownFolder + " нет файлов запуска tovrin-install-into, и нет её пункта меню " + shownEntry
        + ". Ничего не удалено.";
}
std::string NothingRemoved() { return "Ничего не удалено."; }
std::string HomeUnfit(const std::string& shown)
{
    return "переменная HOME (" + shown
        + ") не называет домашнюю папку: это корневая папка или папки нет. Пункт меню там не создаётся; "
          "задайте HOME или XDG_DATA_HOME.";
}

std::string CheckNoFile() { return "Не указан ни один файл."; }
// The reason is placed after "не проверен: ", so it should start in lower case.
std::string CheckUnreadable(const std::string& reason) { return "не проверен: " + reason; }

}  // namespace tovrin::cli::cli_messages
