/*
 * Builds the record-text layer's Russian user messages by concatenation; FieldNumberOutOfRange
 * names the bad number and the valid range, 1 to count.
 */
#include "record_text/record_text_messages.h"

namespace tovrin::record_text_messages {

std::string NoConversion(const std::string& from, const std::string& to)
{
    return "Системная перекодировка (iconv) не умеет переводить текст из кодировки " + from + " в " + to;
}

std::string FieldNumberOutOfRange(int number, int count)
{
    return "Поля с номером " + std::to_string(number) + " в строке записи нет: поля нумеруются с 1 по "
        + std::to_string(count);
}

}  // namespace tovrin::record_text_messages
