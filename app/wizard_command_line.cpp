/*
 * Answers the command line before any window opens. Checks run in order: unknown options, then
 * options given values, then extra arguments, then help, version and the pack window. A usage
 * error therefore wins even over --help. Printing returns 0, or 1 when output fails. When a window
 * is wanted, the function returns empty and only fills the request.
 */
#include "app/wizard_command_line.h"

#include "app/app_messages.h"

#include <QCommandLineParser>
#include <QStringList>

namespace tovrin {

namespace {

constexpr int kUsageError = 2;

// Printed alone after a usage error, and ahead of the help text.
const char kUsage[] = "Использование: tovrin [--help | --version | --pack-window [ФАЙЛ]]\n";

const char kHelp[] = "\n"
                     "Мастер перевода индивидуальных сведений ПФР из форматов 2000 и 2001 гг.\n"
                     "в формат 04.00 и печати описи АДВ-6-1. Работает с файлами папки программы\n"
                     "Велта (VELTA.INI, TABL/FIRMA.DBF, TMP/): это папка, в которой лежит tovrin,\n"
                     "или папка, которую называет переменная окружения TOVRIN_PROGRAM_DIR (её\n"
                     "задают файлы запуска, которые пишет tovrin-install-into ПАПКА).\n"
                     "Нужен графический сеанс; перевод из командной строки: tovrin-convert --help.\n"
                     "\n"
                     "  -h, --help            показать эту справку\n"
                     "  --version             показать версию программы\n"
                     "  --pack-window [ФАЙЛ]  просмотр и проверка файла ИС: его пачка таблицами\n"
                     "                        (без папки Велты; без ФАЙЛА файл спрашивается)\n"
                     "\n"
                     "Код завершения: 0 - мастер закрыт; 1 - окно не открыть (нет графического\n"
                     "сеанса) или программа запущена не из папки Велты; 2 - ошибка в командной\n"
                     "строке.\n";

// Output that cannot be written (a full disk, /dev/full) is a failure, and said so.
int Printed(const QByteArray& text, std::FILE* out, std::FILE* err)
{
    // Only the flush reports a write that buffering delayed, such as to /dev/full.
    if (std::fputs(text.constData(), out) >= 0 && std::fflush(out) == 0)
        return 0;
    std::fputs(("tovrin: " + app_messages::StandardOutputNotWritten() + "\n").c_str(), err);
    return 1;
}

int UsageError(const QString& problem, std::FILE* err)
{
    std::fputs(("tovrin: " + problem + ".\n").toUtf8().constData(), err);
    std::fputs(kUsage, err);
    return kUsageError;
}

QString DashedName(const QString& name)
{
    // The parser gives unknown names without dashes: "x" becomes "-x" and "foo" becomes "--foo".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err, WindowRequest* request)
{
    // A bare start opens the wizard.
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    // argv[0] stays in, because parse() treats the first element as the program name.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption packWindow(QStringLiteral("pack-window"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(packWindow);
    // parse() also fails on unknown options, so those are told first by name.
    const bool parsed = parser.parse(arguments);
    if (!parser.unknownOptionNames().isEmpty())
        return UsageError(app_messages::UnknownOption(DashedName(parser.unknownOptionNames().first())), err);
    if (!parsed)  // a value given to an option that takes none
        return UsageError(app_messages::BadOption(arguments.mid(1).join(QLatin1Char(' '))), err);
    const QStringList positional = parser.positionalArguments();
    // A file is allowed only with --pack-window alone. For "--pack-window a b", "b" is reported;
    // for "--help a", "a" is reported.
    const qsizetype allowed = parser.isSet(packWindow) && !parser.isSet(help) && !parser.isSet(version) ? 1 : 0;
    if (positional.size() > allowed)
        return UsageError(app_messages::ExtraArgument(positional.at(allowed)), err);
    // With both --help and --version, help is printed.
    if (parser.isSet(help))
        return Printed(QByteArray(kUsage) + kHelp, out, err);
    if (parser.isSet(version))
        return Printed("tovrin " TOVRIN_VERSION "\n", out, err);
    // Without a request to fill, --pack-window changes nothing.
    if (request != nullptr && parser.isSet(packWindow)) {
        request->PackWindow = true;
        // The name's own bytes, not their reading as text: a name need not be UTF-8.
        for (int i = argc - 1; i > 0 && !positional.isEmpty(); --i)
            if (QString::fromLocal8Bit(argv[i]) == positional.first()) {
                // The search runs from the end. For "--pack-window -- --pack-window", the
                // positional "--pack-window" first matches argv[3], not the option at argv[1].
                request->File = argv[i];
                break;
            }
    }
    // For example "tovrin --" parses with nothing set and opens the wizard.
    return std::nullopt;  // only "--", or a window asked for
}

}  // namespace tovrin
