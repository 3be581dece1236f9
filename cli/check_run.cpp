/*
 * Runs the check command. It parses the arguments, answers help and version on standard output,
 * then checks each named file in turn. Findings go to `out`, and each file's summary and any read
 * failure go to `err`. CheckOne gives each file's own status and RunCheck keeps the largest, so
 * one unreadable file outranks any number of faulty ones.
 */
#include "cli/check_run.h"

#include "cli/cli_error.h"
#include "cli/cli_messages.h"
#include "cli/command_line_parser.h"
#include "record_check/check_list.h"
#include "record_check/check_record_file.h"
#include "record_text/one_line.h"

#include <algorithm>
#include <string_view>

namespace tovrin::cli {

// Printed to `out` for -h/--help and passed to ReportUsageError for a bad command line or one with
// no file.
const char* const kCheckUsageText = "Использование: tovrin-check ФАЙЛ...\n"
                                    "\n"
                                    "Проверяет файлы сведений ПФР (формат 04.00, а также 03.xx и 02.xx) так, как\n"
                                    "их проверяет фонд перед приёмом: заголовок пачки, число и вид полей, даты,\n"
                                    "суммы, счётчики, страховые номера, ИНН, КПП и периоды. Файлы не меняются.\n"
                                    "\n"
                                    "Каждая находка — строка на стандартном выводе:\n"
                                    "  ФАЙЛ:СТРОКА:СТОЛБЕЦ: ошибка: ТЕКСТ\n"
                                    "  ФАЙЛ:СТРОКА:СТОЛБЕЦ: предупреждение: ТЕКСТ\n"
                                    "Итог по каждому файлу — на стандартном выводе ошибок. Из находок одного вида\n"
                                    "показываются первые 100, остальные только считаются.\n"
                                    "\n"
                                    "  -h, --help   показать эту справку\n"
                                    "  --version    показать версию программы\n"
                                    "  --           дальше только имена файлов, даже если они начинаются с «-»\n"
                                    "\n"
                                    "Код завершения: 0 — ошибок нет (предупреждения возможны); 1 — в каком-то\n"
                                    "файле есть ошибки; 2 — какой-то файл не удалось проверить (его нет, он не\n"
                                    "читается, это папка или канал) или ошибка в командной строке.\n";

namespace {

// Prints one file's findings and summary; returns the file's own exit status.
int CheckOne(const std::string& path, std::ostream& out, std::ostream& err)
{
    using namespace record_check;
    // The path is flattened once and reused as the prefix of every finding and summary line for
    // this file.
    const std::string name = OneLine(path);
    // The whole file is checked before anything is printed, so its findings come out together.
    const CheckReport report = CheckRecordFile(path);
    // The finding is taken by value so that its text can be put on one line without changing the
    // report.
    for (Finding finding : report.Shown()) {
        finding.Text = OneLine(finding.Text);
        out << FindingLine(name, finding) << '\n';
    }
    // Only the first kShownPerKind findings of each kind are in Shown(); the rest are reported
    // here as a count per kind. With 130 findings of one kind and 100 shown, the line says «ещё
    // 30».
    for (int k = 0; k < kFindingKinds; ++k) {
        const auto kind = static_cast<FindingKind>(k);
        if (const long long hidden = report.CountOf(kind) - CheckReport::kShownPerKind; hidden > 0)
            err << name << ": ещё " << hidden << " вида «" << KindTitle(kind) << "» не показаны\n";
    }
    // An unreadable file still has its findings and hidden counts printed first, but it gets no
    // counts summary and returns the not-checked status.
    if (!report.Unreadable.empty()) {
        err << name << ": " << cli_messages::CheckUnreadable(OneLine(report.Unreadable)) << '\n';
        return kCheckNotChecked;
    }
    const std::string counts = CountsText(report);
    // A clean file gets an explicit line, so every checked file has exactly one summary line on
    // `err`.
    err << name << ": " << (report.Errors() + report.Warnings() == 0 ? "ошибок и предупреждений нет" : counts) << '\n';
    return report.Errors() == 0 ? kCheckClean : kCheckErrors;
}

}  // namespace

int RunCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    ParsedArguments parsed;
    try {
        // A usage error goes to `err` with the usage text and returns at once, so no file is
        // checked.
        parsed = ParseArguments(arguments, {});
    } catch (const UsageError& error) {
        return ReportUsageError("tovrin-check", error.what(), kCheckUsageText, err);
    }
    if (parsed.help) {
        out << kCheckUsageText;
        return kCheckClean;
    }
    // TOVRIN_VERSION is a string literal joined with the surrounding text at compile time.
    if (parsed.version) {
        out << "tovrin-check " TOVRIN_VERSION "\n";
        return kCheckClean;
    }
    // A run with no file names is a usage error rather than a success with nothing checked.
    if (parsed.positional.empty())
        return ReportUsageError("tovrin-check", cli_messages::CheckNoFile(), kCheckUsageText, err);
    // A file not checked weighs more than one found faulty: a script must not take it for checked.
    int status = kCheckClean;
    // Every file is checked even after a failure, and the worst status so far is kept.
    for (const std::string& file : parsed.positional)
        status = std::max(status, CheckOne(file, out, err));
    return status;
}

}  // namespace tovrin::cli
