/*
 * Builds the refusal sentences shared by the wizard and the command-line tool, each naming the
 * path exactly as passed in.
 */
#include "conversion/shared_messages.h"

#include "conversion/warning_report.h"

namespace tovrin {

std::string NotARecordFileText(const std::string& path)
{
    return "Файл " + path + " не выбран или не является файлом ИС.";
}

std::string WarningsForbiddenText(const std::string& path, long long warningCount)
{
    // The count is worded by WarningCountText, so it reads the same as in the warning report.
    return "Файл " + path + " не переведён: при переводе " + WarningCountText(warningCount)
        + ", а предупреждения запрещены.";
}

}  // namespace tovrin
