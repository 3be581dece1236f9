#include "record_check/finding.h"

namespace tovrin::record_check {

std::string_view KindTitle(FindingKind kind)
{
    switch (kind) {
    case FindingKind::FileBytes:
        return "Кодировка, концы строк и байты файла";
    case FindingKind::Head:
        return "Заголовок пачки";
    case FindingKind::Placement:
        return "Строки не на своём месте";
    case FindingKind::FieldCount:
        return "Число полей в строке";
    case FindingKind::FieldForm:
        return "Вид полей: тексты, даты, числа, суммы, коды";
    case FindingKind::RequiredValue:
        return "Обязательные значения";
    case FindingKind::ControlNumber:
        return "Страховые номера, ИНН и КПП";
    case FindingKind::Count:
        return "Счётчики строк и номера документов";
    case FindingKind::Sum:
        return "Суммы";
    case FindingKind::Period:
        return "Периоды";
    }
    return {};
}

std::string_view SeverityName(Severity severity) { return severity == Severity::Error ? "ошибка" : "предупреждение"; }

}  // namespace tovrin::record_check
