#include "cli/batch_user_interface.h"

#include "cli/cli_error.h"
#include "cli/cli_messages.h"
#include "record_text/one_line.h"

#include "record_text/text_encoding.h"

#include "conversion/typed_requisite.h"

namespace tovrin::cli {

namespace {

// A requisite that cannot go into line 2 as given fails the conversion that needs it.
void CheckRequisite(const std::string& option, const std::optional<std::string>& value)
{
    if (!value)
        return;
    if (const auto refusal = TypedRequisiteRefusal(cli_messages::OptionValue(option), *value))
        throw CliError(*refusal);
}

std::optional<std::string> AsTyped(const std::optional<std::string>& utf8)
{
    if (!utf8)
        return std::nullopt;
    return TypedRequisite(*utf8);
}

}  // namespace

BatchUserInterface::BatchUserInterface(const std::optional<std::string>& inn, const std::optional<std::string>& kpp,
                                       std::ostream& out)
    : innTyped_(inn), kppTyped_(kpp), inn_(AsTyped(inn)), kpp_(AsTyped(kpp)), out_(out)
{
}

void BatchUserInterface::ShowMessage(const std::string&)
{
    // The only message a conversion shows, "Данные в формате 04.00!", is what the file's
    // own report line says ("Скопирован (данные в формате 04.00)").
}

bool BatchUserInterface::WaitForProgramFolder(const std::string& programDir)
{
    if (!toldWaiting_) {
        out_ << cli_messages::WaitingForProgramFolder(OneLine(programDir)) << '\n';
        out_.flush();
        toldWaiting_ = true;
    }
    return true;
}

std::optional<ManualRequisites> BatchUserInterface::AskRequisites(const std::string& tableProblem)
{
    // What is wrong with the table is said, so that it can be mended instead of worked around.
    if (!inn_ || !kpp_)
        throw CliError(cli_messages::RequisitesNotGiven(tableProblem));
    CheckRequisite("--inn", innTyped_);
    CheckRequisite("--kpp", kppTyped_);
    return ManualRequisites{*inn_, *kpp_};
}

}  // namespace tovrin::cli
