#pragma once

#include "format_rules/requisite_rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

// The hint under the requisites dialog's boxes (UTF-8 as typed): one line for each doubtful
// requisite ("ИНН: нужно 10 или 12 цифр", "ИНН: запятая недопустима" for what OK refuses),
// empty when both can be right.
std::string RequisitesHint(std::string_view inn, std::string_view kpp);

// The warning for a requisite written into line 2: `name` "ИНН" or "КПП", `shown` the value
// in UTF-8, `origin` where it came from ("из таблицы …, поле INN", "введён вручную").
std::string RequisiteWarning(const std::string& name, const std::string& shown, const RequisiteDoubt& doubt,
                             const std::string& origin);

}  // namespace tovrin
