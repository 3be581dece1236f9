#include "tests/support/record_files.h"

#include "tests/support/temp_folder.h"

namespace tovrin::test {

std::string RecordFile(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return Cp866(text);
}

Filler Numbered(const std::string& prefix)
{
    return [prefix](int k) { return prefix + std::to_string(k); };
}

Filler Always(const std::string& text)
{
    return [text](int) { return text; };
}

Filler WithInsuranceNumber(int at, const Filler& filler)
{
    return [at, filler](int k) { return k == at ? kInsuranceNumber : filler(k); };
}

std::string IndividualRecord(int fieldCount, int amountAt, const std::string& first, const std::string& second,
                             const Filler& filler)
{
    std::string line = "\"ИНДС\"";
    for (int k = 2; k <= fieldCount; ++k)
        line += "," + (k == amountAt ? first : k == amountAt + 1 ? second : filler(k));
    return line;
}

}  // namespace tovrin::test
