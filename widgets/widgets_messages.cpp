/*
 * Builds the Russian failure texts of the shared window parts. NotStarted wraps a reason from the
 * lowercase reason functions into a whole sentence, WindowsLineEnd is a tail added after another
 * reason, and FileNotRead describes a file the viewer cannot read.
 */
#include "widgets/widgets_messages.h"

#include "files/io_messages.h"

namespace tovrin::widgets_messages {

QString CheckerNotStarted() { return QStringLiteral("Ошибка вызова DOS сеанса"); }
QString NotStarted(const QString& program, const QString& why)
{
    // For example, NotStarted("x", NoSuchFile()) gives "Программа x не запускается: такого файла
    // нет."
    return QStringLiteral("Программа ") + program + QStringLiteral(" не запускается: ") + why + QLatin1Char('.');
}
QString NoSuchFile() { return QStringLiteral("такого файла нет"); }
QString IsAFolder() { return QStringLiteral("это папка, а не программа"); }
QString NotExecutable() { return QStringLiteral("у файла нет права на запуск (chmod +x)"); }
QString NoFolder(const QString& folder) { return QStringLiteral("нет папки ") + folder; }
QString MissingInterpreter(const QString& firstLine, const QString& interpreter)
{
    return QStringLiteral("первая строка файла «") + firstLine + QStringLiteral("» называет программу ") + interpreter
        + QStringLiteral(", а такой программы нет");
}
QString WindowsLineEnd(const QString& script)
{
    // Starts with a space and an opening parenthesis, so it is appended directly after another
    // reason's text rather than used on its own.
    return QStringLiteral(" ([CR] - конец строки Windows; сохраните файл с концами строк Unix, например "
                          "командой sed -i 's/\\r$//' '")
        + script + QStringLiteral("')");
}

QString NotALinuxProgram()
{
    return QStringLiteral("это не программа Linux и не сценарий (возможно, программа DOS или Windows: её "
                          "запускают сценарием, который вызывает эмулятор)");
}
QString NotStartedBySystem() { return QStringLiteral("система не смогла её запустить"); }

QString FileNotRead(const QString& path, int code)
{
    // The reason after the colon is the text SystemErrorText gives for `code`.
    return QStringLiteral("Не удалось прочитать файл ") + path + QStringLiteral(": ")
        + QString::fromStdString(SystemErrorText(code)) + QLatin1Char('.');
}

QString UnknownError() { return QStringLiteral("Неизвестная ошибка"); }

}  // namespace tovrin::widgets_messages
