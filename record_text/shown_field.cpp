#include "record_text/shown_field.h"

#include "record_text/text_encoding.h"

namespace tovrin {

std::string ShownField(std::string_view cp866, std::size_t max)
{
    std::string visible;
    for (const char c : cp866.substr(0, max)) {
        if (c == '\n')
            visible += "[LF]";
        else if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            visible.append("[").append(std::to_string(static_cast<int>(c))).append("]");
        else
            visible.push_back(c);
    }
    std::string text = Cp866ToUtf8(visible);
    if (cp866.size() > max)
        text += "…";
    return "«" + text + "»";
}

}  // namespace tovrin
