#include "conversion/insurer_requisites.h"
#include "company_table/company_table.h"
#include "conversion/conversion_failure.h"
#include "conversion/conversion_messages.h"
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
        throw ConversionFailure(RequisiteBreaksLineText(name, toUtf8(ShownRequisite(value)), origin, *flaw));
}

// Where a requisite the dialog gave came from: typed and confirmed now, kept from an earlier
// dialog of this run, or nothing at all when the dialog was closed without OK.
std::string TypedOrigin(bool typedNow, const std::string& value)
{
    if (typedNow)
        return TypedNowText();
    if (value.empty())
        return NotTypedText();
    return TypedBeforeText();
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

std::string GetInsurerRequisites(const std::string& programDir, UserInterface& ui,
                                 std::optional<ManualRequisites>& typed)
{
    return ReadInsurerRequisites(programDir, ui, typed).Text();
}

InsurerRequisites ReadInsurerRequisites(const std::string& programDir, UserInterface& ui,
                                        std::optional<ManualRequisites>& typed, const SystemCalls& sys)
{
    const std::string path = CompanyTablePath(programDir, sys);
    std::optional<std::pair<std::string, std::string>> fromTable;
    std::string tableProblem;
    try {
        const CompanyTable table = ReadFirstRecord(path, sys);
        const std::string& inn = table.Field("INN").value;
        const std::string& kpp = table.Field("KOD_PRICH").value;
        fromTable.emplace(inn.empty() ? "0" : inn, kpp.empty() ? "0" : kpp);
    } catch (const std::exception& error) {
        // Nothing read from the table is used: the user types the requisites instead, told why.
        tableProblem = error.what();
    }
    if (fromTable) {
        const std::string table = FromTableText(path);
        CheckRequisite("ИНН", fromTable->first, Cp866ToUtf8, table + " (поле INN)");
        CheckRequisite("КПП", fromTable->second, Cp866ToUtf8, table + " (поле KOD_PRICH)");
        return {fromTable->first, fromTable->second, table + ", поле INN", table + ", поле KOD_PRICH"};
    }
    std::optional<ManualRequisites> now = ui.AskRequisites(tableProblem);
    const bool typedNow = now.has_value();
    if (now)
        typed = std::move(now);
    const ManualRequisites given = typed.value_or(ManualRequisites{});
    const std::string dialog = FromDialogText();
    CheckRequisite("ИНН", given.Inn, Cp1251ToUtf8, dialog);
    CheckRequisite("КПП", given.Kpp, Cp1251ToUtf8, dialog);
    // Typed text goes into the file in the file's own code page, like every other text in it.
    return {WinToDos(given.Inn), WinToDos(given.Kpp), TypedOrigin(typedNow, given.Inn),
            TypedOrigin(typedNow, given.Kpp)};
}

}  // namespace tovrin
