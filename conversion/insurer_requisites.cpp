#include "conversion/insurer_requisites.h"
#include "company_table/company_table.h"
#include "conversion/conversion_job.h"
#include "conversion/user_interface.h"
#include "record_text/code_pages.h"
#include "record_text/one_line.h"
#include "record_text/text_encoding.h"
#include "settings/program_folder_files.h"
#include <stdexcept>
#include <utility>

namespace tovrin {

namespace {

// Refuses a value that would break line 2, saying which value and where it came from.
// `toUtf8` shows the value's code page in the message.
void CheckRequisite(const std::string& name, std::string_view value, std::string (*toUtf8)(std::string_view),
                    const std::string& origin)
{
    if (const auto flaw = RequisiteFlaw(value))
        throw std::runtime_error(name + " «" + toUtf8(ShownRequisite(value)) + "» " + origin + " содержит " + *flaw
                                 + ": строка 2 нового файла получила бы другое число полей или строк. Исправьте "
                                   "реквизит.");
}

// Where a requisite the dialog gave came from: typed and confirmed now, kept from an earlier
// dialog of this run, or nothing at all when the dialog was closed without OK.
std::string TypedOrigin(bool typedNow, const std::string& value)
{
    if (typedNow)
        return "введён вручную";
    if (value.empty())
        return "не введён: окно «Заполните реквизиты» закрыто без OK";
    return "введён ранее; окно «Заполните реквизиты» в этот раз закрыто без OK";
}

}  // namespace

std::optional<std::string> RequisiteFlaw(std::string_view value)
{
    for (const char c : value) {
        switch (c) {
        case ',':
            return "запятую";
        case '\r':
            return "символ возврата каретки (CR)";
        case '\n':
            return "символ перевода строки (LF)";
        case '\x1a':
            return "символ конца файла (код 26)";
        case '\0':
            return "нулевой байт";
        default:
            break;
        }
    }
    return std::nullopt;
}

std::string ShownRequisite(std::string_view value) { return OneLine(value, ControlByteNames::RecordEnds); }

std::string GetInsurerRequisites(ConversionJob& job, UserInterface& ui)
{
    return ReadInsurerRequisites(job, ui).Text();
}

InsurerRequisites ReadInsurerRequisites(ConversionJob& job, UserInterface& ui)
{
    const std::string path = CompanyTablePath(job.ProgramDir);
    std::optional<std::pair<std::string, std::string>> fromTable;
    std::string tableProblem;
    try {
        const CompanyTable table = ReadFirstRecord(path);
        const std::string& inn = table.Field("INN").value;
        const std::string& kpp = table.Field("KOD_PRICH").value;
        fromTable.emplace(inn.empty() ? "0" : inn, kpp.empty() ? "0" : kpp);
    } catch (const std::exception& error) {
        // Nothing read from the table is used: the user types the requisites instead, told why.
        tableProblem = error.what();
    } catch (...) {
        tableProblem = "Таблица " + path + " не читается";
    }
    if (fromTable) {
        const std::string table = "из таблицы " + path;
        CheckRequisite("ИНН", fromTable->first, Cp866ToUtf8, table + " (поле INN)");
        CheckRequisite("КПП", fromTable->second, Cp866ToUtf8, table + " (поле KOD_PRICH)");
        return {fromTable->first, fromTable->second, table + ", поле INN", table + ", поле KOD_PRICH"};
    }
    const bool typedNow = ui.AskRequisites(job, tableProblem);
    const std::string typed = "из окна «Заполните реквизиты»";
    CheckRequisite("ИНН", job.ManualInn, Cp1251ToUtf8, typed);
    CheckRequisite("КПП", job.ManualKpp, Cp1251ToUtf8, typed);
    // Typed text goes into the file in the file's own code page, like every other text in it.
    return {WinToDos(job.ManualInn), WinToDos(job.ManualKpp), TypedOrigin(typedNow, job.ManualInn),
            TypedOrigin(typedNow, job.ManualKpp)};
}

}  // namespace tovrin
