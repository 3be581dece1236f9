#include "conversion/requisites_check.h"

#include "conversion/typed_requisite.h"

namespace tovrin {

namespace {

// One line of the dialog's hint. What OK would refuse (the value cannot go into the file at
// all) is said before what merely cannot be right, so that the hint names the comma.
std::optional<std::string> HintLine(const std::string& name, std::string_view typed,
                                    const std::optional<RequisiteDoubt>& doubt)
{
    if (typed.find(',') != std::string_view::npos)
        return name + ": запятая недопустима";
    if (TypedRequisiteFlaw(typed))
        return name + ": недопустимый символ";
    if (doubt)
        return name + ": " + doubt->Hint;
    return std::nullopt;
}

}  // namespace

std::string RequisitesHint(std::string_view inn, std::string_view kpp)
{
    std::string hint;
    if (const auto line = HintLine("ИНН", inn, InnDoubt(inn)))
        hint += *line;
    // Appended, not "\n" + (...): inserting before a temporary makes GCC 12 at -O3 warn of an
    // overlapping copy that cannot happen (-Wrestrict).
    if (const auto line = HintLine("КПП", kpp, KppDoubt(kpp))) {
        if (!hint.empty())
            hint += '\n';
        hint += *line;
    }
    return hint;
}

std::string RequisiteWarning(const std::string& name, const std::string& shown, const RequisiteDoubt& doubt,
                             const std::string& origin)
{
    return name + " страхователя «" + shown + "» (" + origin + ") не может быть верным: " + doubt.Reason
        + ". Он записан в строку 2 нового файла как есть; исправьте реквизит и переведите файл ещё раз.";
}

}  // namespace tovrin
