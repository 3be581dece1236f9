/*
 * Wraps Qt's QCommandLineParser as the parser shared by the package's commands, and formats their
 * usage errors. Arguments go into Qt as Latin-1 and come back through Bytes, so every byte
 * survives the round trip through QString. When Qt rejects the line, ThrowUsageError scans the raw
 * arguments again to find a reason it can give in Russian. ReportUsageError prints the problem
 * with the short usage and returns kCommandLineError.
 */
#include "cli/command_line_parser.h"

#include "cli/cli_error.h"
#include "cli/cli_messages.h"
#include "record_text/one_line.h"

#include <QCommandLineParser>
#include <QStringList>

namespace tovrin::cli {

namespace {

// Each byte as the character of the same number, so that a name in any encoding goes
// through Qt's parser and comes back byte for byte (the option names are ASCII).
QString Latin1(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// This is the inverse of Latin1: every character of a QString built by Latin1 is below 256, so
// toLatin1 loses nothing.
std::string Bytes(const QString& text) { return text.toLatin1().toStdString(); }

// Qt reports unknown names without dashes. A single letter is shown as a short option and anything
// longer as a long one: "x" becomes "-x" and "foo" becomes "--foo".
QString Dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// Qt's parser tells why it stopped only in English: the cause is found again here, in
// the order the arguments were given.
[[noreturn]] void ThrowUsageError(const QCommandLineParser& parser, const std::vector<std::string>& arguments,
                                  const std::vector<OptionSpec>& options)
{
    // The first unknown name Qt reports is used, passed through OneLine before it goes into the
    // message.
    if (!parser.unknownOptionNames().isEmpty())
        throw UsageError(cli_messages::UnknownOption(OneLine(Bytes(Dashed(parser.unknownOptionNames().first())))));
    // The scan stops at "--", because everything after it is positional and cannot be a faulty
    // option.
    for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--"))
            continue;
        const auto equals = argument.find('=');
        // For example, "--inn=12" has equals at 5, so the name is "inn" (5 - 2 = 3 characters);
        // "--strict" gives "strict".
        const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        for (const OptionSpec& option : options) {
            if (option.name != name)
                continue;
            // This check treats a value-taking option without "=" as missing its value only when
            // it is the last argument.
            if (option.takesValue && equals == std::string::npos && i + 1 == arguments.size())
                throw UsageError(cli_messages::ValueNeeded("--" + name));
            if (!option.takesValue && equals != std::string::npos)
                throw UsageError(cli_messages::TakesNoValue("--" + name));
        }
        // -h/--help and --version are not in `options`, so a value given to them has to be checked
        // separately.
        if ((name == "help" || name == "version") && equals != std::string::npos)
            throw UsageError(cli_messages::TakesNoValue("--" + name));
    }
    // If no cause is recognised, the general text is used, so this function always throws.
    throw UsageError(cli_messages::BadCommandLine());
}

}  // namespace

std::optional<std::string> ParsedArguments::Value(const std::string& name) const
{
    const auto found = given.find(name);
    // The result is nothing only if the option is absent or has no recorded values. A value given
    // as "--name=" is an empty string and is returned as such.
    if (found == given.end() || found->second.empty())
        return std::nullopt;
    return found->second.back();
}

ParsedArguments ParseArguments(const std::vector<std::string>& arguments, const std::vector<OptionSpec>& options)
{
    QCommandLineParser parser;
    // Compacted mode reads "-hx" as -h followed by -x. The second mode lets options come after
    // file names, as in "a b --strict".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // known[i] stays paired with options[i], which is how results are read back by index below.
    std::vector<QCommandLineOption> known;
    known.reserve(options.size());
    for (const OptionSpec& option : options) {
        known.emplace_back(Latin1(option.name));
        if (option.takesValue)
            known.back().setValueName(QStringLiteral("value"));
        parser.addOption(known.back());
    }
    // Qt's parse skips the first item as the program name, so a placeholder goes first and no real
    // argument is lost.
    QStringList list{QStringLiteral("program")};
    for (const std::string& argument : arguments)
        list << Latin1(argument);
    if (!parser.parse(list))
        ThrowUsageError(parser, arguments, options);
    ParsedArguments parsed;
    parsed.help = parser.isSet(help);
    parsed.version = parser.isSet(version);
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (!parser.isSet(known[i]))
            continue;
        // Values are kept in the order given, which is what lets Value pick the last one.
        std::vector<std::string>& values = parsed.given[options[i].name];
        for (const QString& value : parser.values(known[i]))
            values.push_back(Bytes(value));
    }
    for (const QString& argument : parser.positionalArguments())
        parsed.positional.push_back(Bytes(argument));
    return parsed;
}

int ReportUsageError(const std::string& program, const std::string& problem, const std::string& usageText,
                     std::ostream& err)
{
    const auto blank = usageText.find("\n\n");
    // The cut keeps the newline that ends the last synopsis line (blank + 1) and drops everything
    // from the blank line on. A usage text with no blank line is printed whole.
    err << program << ": " << problem << "\n"
        << usageText.substr(0, blank == std::string::npos ? usageText.size() : blank + 1)
        << cli_messages::WholeHelp(program) << "\n";
    return kCommandLineError;
}

}  // namespace tovrin::cli
