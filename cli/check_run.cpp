#include "cli/check_run.h"

#include "cli/cli_messages.h"
#include "record_check/check_list.h"
#include "record_check/check_record_file.h"
#include "record_text/one_line.h"

#include <string_view>

namespace tovrin::cli {

const char* const kCheckUsageText = "Использование: tovrin-check ФАЙЛ...\n"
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
                                    "  --help     эта справка\n"
                                    "  --version  версия программы\n"
                                    "\n"
                                    "Код выхода: 0 — ошибок нет (предупреждения возможны), 1 — в каком-то файле\n"
                                    "есть ошибки или его не удалось прочитать, 2 — неверная командная строка.\n";

namespace {

// Prints one file's findings and summary; true when it has no error.
bool CheckOne(const std::string& path, std::ostream& out, std::ostream& err)
{
    using namespace record_check;
    const std::string name = OneLine(path);
    const CheckReport report = CheckRecordFile(path);
    for (Finding finding : report.Shown()) {
        finding.Text = OneLine(finding.Text);
        out << FindingLine(name, finding) << '\n';
    }
    for (int k = 0; k < kFindingKinds; ++k) {
        const auto kind = static_cast<FindingKind>(k);
        if (const long long hidden = report.CountOf(kind) - CheckReport::kShownPerKind; hidden > 0)
            err << name << ": ещё " << hidden << " вида «" << KindTitle(kind) << "» не показаны\n";
    }
    if (!report.Unreadable.empty()) {
        err << name << ": " << cli_messages::CheckUnreadable(OneLine(report.Unreadable)) << '\n';
        return false;
    }
    const std::string counts = CountsText(report);
    err << name << ": " << (report.Errors() + report.Warnings() == 0 ? "ошибок и предупреждений нет" : counts) << '\n';
    return report.Errors() == 0;
}

}  // namespace

int RunCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--help") {
            out << kCheckUsageText;
            return kCheckClean;
        } else if (!optionsEnded && argument == "--version") {
            out << "tovrin-check " TOVRIN_VERSION "\n";
            return kCheckClean;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            err << "tovrin-check: " << cli_messages::CheckUnknownOption(OneLine(argument)) << "\n\n" << kCheckUsageText;
            return kCheckUsage;
        } else {
            files.push_back(argument);
        }
    }
    if (files.empty()) {
        err << "tovrin-check: " << cli_messages::CheckNoFile() << "\n\n" << kCheckUsageText;
        return kCheckUsage;
    }
    bool clean = true;
    for (const std::string& file : files)
        clean = CheckOne(file, out, err) && clean;
    return clean ? kCheckClean : kCheckErrors;
}

}  // namespace tovrin::cli
