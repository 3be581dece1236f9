#include "cli/batch_user_interface.h"

#include "conversion/program_folder_files.h"
#include "conversion/company_table.h"
#include "conversion/conversion_job.h"
#include "conversion/text_encoding.h"

#include <stdexcept>
#include <utility>

namespace tovrin::cli {

namespace {
constexpr std::size_t kMaxRequisite = 255;

std::optional<std::string> AsTyped(const std::optional<std::string>& utf8)
{
    if (!utf8)
        return std::nullopt;
    return Utf8ToCp1251(*utf8).substr(0, kMaxRequisite);
}
}  // namespace

BatchUserInterface::BatchUserInterface(std::optional<std::string> inn, std::optional<std::string> kpp)
    : inn_(AsTyped(inn)), kpp_(AsTyped(kpp))
{
}

void BatchUserInterface::ShowMessage(const std::string& text)
{
    messages_.push_back(text);
}

void BatchUserInterface::AskRequisites(ConversionJob& job)
{
    if (!inn_ || !kpp_)
        throw std::runtime_error("Таблица " + CompanyTablePath(job.ProgramDir)
                                 + " не читается, а реквизиты страхователя не заданы: укажите --inn и --kpp.");
    job.ManualInn = *inn_;
    job.ManualKpp = *kpp_;
}

std::vector<std::string> BatchUserInterface::TakeMessages()
{
    return std::exchange(messages_, {});
}

}  // namespace tovrin::cli
