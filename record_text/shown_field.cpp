/*
 * Cuts a code page 866 text to max bytes, names its control bytes as Codes does, converts it to
 * UTF-8 and quotes it.
 */
#include "record_text/shown_field.h"

#include "record_text/one_line.h"
#include "record_text/text_encoding.h"

namespace tovrin {

std::string ShownField(std::string_view cp866, std::size_t max)
{
    std::string text = Cp866ToUtf8(OneLine(cp866.substr(0, max), ControlByteNames::Codes));
    if (cp866.size() > max)
        text += "…";
    return "«" + text + "»";
}

}  // namespace tovrin
