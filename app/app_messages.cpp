/*
 * Composes the wizard program's refusal and failure texts by joining fixed Russian phrases with
 * the reason, option, folder or path the caller gives. The std::string texts are UTF-8 literals
 * for standard streams and exceptions, while the QString ones go to widgets. Each text ends the
 * way it is printed: the graphical-session message ends in a newline, and the reasons meant for
 * insertion into it carry no closing period.
 */
#include "app/app_messages.h"

namespace tovrin::app_messages {

std::string NotInVeltaFolder(const std::string& reason)
{
    // The reason sits between a fixed prefix and the installation advice; the caller supplies its
    // text without a closing period.
    return "Программа запущена не из папки программы Велта: " + reason
        + ".\nУстановите её в папку Велты командой tovrin-install-into "
          "ПАПКА и запускайте пункт меню этой папки или ПАПКА/tovrin.";
}

std::string NeedsSession(const std::string& reason)
{
    // Ends with a newline because it is written whole to standard error, and the reason is placed
    // before the advice.
    return "tovrin: нужен графический сеанс: " + reason
        + ".\n"
          "Запустите его с рабочего стола или переводите файлы из командной\n"
          "строки: tovrin-convert --help.\n";
}
// Carries its own line break, so inside NeedsSession this reason spans two lines.
std::string NoDisplayConnection() { return "не удалось подключиться к дисплею\nили загрузить модуль платформы Qt"; }
std::string NoDisplaySet() { return "не задан ни DISPLAY, ни WAYLAND_DISPLAY"; }

std::string StandardOutputNotWritten() { return "не удалось записать на стандартный вывод."; }
QString UnknownOption(const QString& option) { return QStringLiteral("неизвестный параметр ") + option; }
QString BadOption(const QString& arguments) { return QStringLiteral("параметр задан неверно: ") + arguments; }
QString ExtraArgument(const QString& argument)
{
    return QStringLiteral("лишний аргумент «") + argument
        + QStringLiteral("»: мастер не принимает файлов и папок в командной строке");
}

QString WaitingForProgramFolder(const QString& folder)
{
    // The folder stands on a line of its own, so a long path does not run into the sentence around
    // it.
    return QStringLiteral("Папка программы\n") + folder
        + QStringLiteral("\nзанята другим переводом. Перевод начнётся сам, как только она освободится.");
}

QString SourceChangedSinceChosen(const QString& path)
{
    // The single %1 is replaced once, so a path that itself contains %-sequences is inserted
    // unchanged.
    return QStringLiteral("Файл %1 изменился или заменён другим после того, как был выбран: переводится только "
                          "тот файл, который программа распознала. Нажмите «< Назад», выберите файл снова и "
                          "нажмите «Далее >».")
        .arg(path);
}

}  // namespace tovrin::app_messages
