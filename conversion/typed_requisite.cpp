#include "conversion/typed_requisite.h"

#include "conversion/conversion_messages.h"
#include "conversion/insurer_requisites.h"
#include "record_text/text_encoding.h"
#include "record_text/utf8.h"

namespace tovrin {

namespace {

// The file gets typed text through the program's own table from code page 1251, which moves
// only the Cyrillic letters: any other byte above 0x7F would come out as a different sign.
bool WritableIn866(unsigned char cp1251) { return cp1251 < 0x80 || cp1251 >= 0xC0 || cp1251 == 0xA8 || cp1251 == 0xB8; }

}  // namespace

std::string TypedRequisite(std::string_view utf8)
{
    std::string text = Utf8ToCp1251(utf8);
    if (text.size() > kMaxTypedRequisite)
        text.resize(kMaxTypedRequisite);
    return text;
}

std::optional<std::string> TypedRequisiteFlaw(std::string_view utf8)
{
    if (auto flaw = RequisiteFlaw(utf8))
        return flaw;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = Utf8Length(static_cast<unsigned char>(utf8[at]));
        if (length == 0 || at + length > utf8.size())
            return std::string("байт, который не является символом (не текст UTF-8)");
        const std::string_view character = utf8.substr(at, length);
        at += length;
        if (length == 1)
            continue;
        const std::string cp1251 = Utf8ToCp1251(character);
        if (cp1251.size() != 1 || cp1251 == "?" || !WritableIn866(static_cast<unsigned char>(cp1251[0])))
            return "символ «" + std::string(character) + "», которого нет в кодировке файла (DOS 866)";
    }
    return std::nullopt;
}

std::optional<std::string> TypedRequisiteRefusal(const std::string& name, std::string_view utf8)
{
    const auto flaw = TypedRequisiteFlaw(utf8);
    if (!flaw)
        return std::nullopt;
    return TypedRequisiteRefusedText(name, ShownRequisite(utf8), *flaw);
}

}  // namespace tovrin
