// Writes a large pack of the 2000 format in the real layout, every sum, count and date
// consistent, so that its conversion is a 04.00 pack the check passes clean:
//   tovrin-generate-real-pack SIZE_IN_MIB OUTPUT
// Each person: the record, twelve НЧСЛ lines and one work line. The head names the number of
// records, so the records are counted in a first pass that writes nothing.
#include "format_rules/insurance_number.h"
#include "record_text/text_encoding.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Kopecks(long long kopecks)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", kopecks / 100, kopecks % 100);
    return text;
}

std::string Insured(long long i)
{
    char digits[24];
    std::snprintf(digits, sizeof digits, "%09lld", (2000000 + i) % 1000000000);
    char number[48];
    std::snprintf(number, sizeof number, "%.3s-%.3s-%.3s %02d", digits, digits + 3, digits + 6,
                  tovrin::InsuranceControlNumber(digits));
    return number;
}

// The lines of person i (from 1), code page 866, CR LF.
std::string Person(long long i)
{
    static const char* const surnames[] = {"ИВАНОВ", "ПЕТРОВА", "СИДОРОВ", "КУЗНЕЦОВА", "СМИРНОВ", "ЁЛКИН"};
    std::string months;
    long long accrued = 0;
    long long sick = 0;
    for (int m = 1; m <= 12; ++m) {
        const long long a = 1500000 + (i * 7919 + m * 104729) % 3000000;
        const long long s = m == 3 ? (i % 5) * 10000 : 0;
        accrued += a;
        sick += s;
        months += "\"НЧСЛ\"," + std::to_string(m) + "," + Kopecks(a) + "," + Kopecks(s) + "\r\n";
    }
    const std::string record = "\"ИНДС\"," + std::to_string(i) + ",\"ИСХД\",\"" + Insured(i) + "\",\"" + surnames[i % 6]
        + "\",\"ИВАН\",\"ИВАНОВИЧ\",0,2000,\"\",\"\",\"\",\"НР\",\"РУБ\",0.00,0.00," + Kopecks(accrued) + ","
        + Kopecks(sick) + ",\"15.01.2001\",12,1\r\n";
    const std::string work = "\"СТАЖ\",1,\"01.01.2000\",\"31.12.2000\",\"\",\"\",\"\",,,\"\",\"\",,,,\"\",,0\r\n";
    return tovrin::Utf8ToCp866(record + months + work);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE_IN_MIB OUTPUT\n", argv[0]);
        return 2;
    }
    const unsigned long long size = std::strtoull(argv[1], nullptr, 10) * 1024 * 1024;
    long long people = 0;
    for (unsigned long long bytes = 0; bytes < size; bytes += Person(++people).size()) { }
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    const std::string head = "\"ЗГЛВ\",\"02.50\"\r\n\"РБТД\",\"РБТД\",\"060-055-023456\",\"ООО РОМАШКА\"\r\n"
                             "\"ПАЧК\",1,\"15.01.2001\",1\r\n\"ТИПД\",\"ИНДС\","
        + std::to_string(people) + "\r\n";
    std::string bytes = tovrin::Utf8ToCp866(head);
    for (long long i = 1; i <= people; ++i) {
        bytes += Person(i);
        if (bytes.size() > (1 << 20)) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            bytes.clear();
        }
    }
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    if (std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    std::printf("%lld\n", people);
    return 0;
}
