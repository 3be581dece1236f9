#pragma once

#include <stdexcept>
#include <string>

namespace tovrin {

// A line that would have to be held whole but is longer than the reader holds
// (LineReader::kMaxLine): the file is refused rather than memory spent without bound.
class LineTooLongError : public std::runtime_error {
public:
    LineTooLongError(const std::string& path, long long line, std::size_t limit)
        : std::runtime_error("Файл " + path + ", строка " + std::to_string(line) + ": строка длиннее "
                             + std::to_string(limit)
                             + " байт; такую строку программа не обрабатывает "
                               "(в файле ИС строки много короче; возможно, это не файл ИС или в нём "
                               "нет символов CR в концах строк).")
    {
    }
};

}  // namespace tovrin
