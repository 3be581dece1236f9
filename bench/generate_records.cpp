// Writes a large, realistic record file of one rule set for benchmarks:
//   tovrin-generate-records 2000|2001|summary|0400 SIZE_IN_MIB SEED OUTPUT
#include "format_rules/insurance_number.h"
#include "record_text/text_encoding.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// Draws whole kopecks below 100000000 and prints them with two kopeck digits, so 12345678 kopecks
// becomes "123456.78" and 5 becomes "0.05".
std::string Amount(std::mt19937_64& random)
{
    const unsigned long long cents = random() % 100000000ULL;
    char text[32];
    std::snprintf(text, sizeof text, "%llu.%02llu", cents / 100, cents % 100);
    return text;
}

// Builds the four quoted person fields: insurance number, surname, first name and a patronymic
// made by adding "ОВИЧ" to a first name.
std::string Person(std::mt19937_64& random, int index)
{
    static const char* const surnames[] = {"ИВАНОВ", "ПЕТРОВА", "СИДОРОВ", "КУЗНЕЦОВА", "СМИРНОВ", "ЁЛКИН"};
    static const char* const names[] = {"ИВАН", "МАРИЯ", "ПЁТР", "ОЛЬГА", "СЕРГЕЙ", "АННА"};
    // A sound insurance number, as nearly every record of a real file has.
    char digits[16];
    // The first six digits come from the index, so they differ for each index below a million.
    // Only the last three are random. For index 1234 the first six are "234001".
    std::snprintf(digits, sizeof digits, "%03d%03d%03d", index % 1000, (index / 1000) % 1000,
                  static_cast<int>(random() % 1000));
    char insurance[32];
    // The nine digits are grouped by threes and followed by their two-digit control number,
    // giving, for example, "234-001-567 NN".
    std::snprintf(insurance, sizeof insurance, "%.3s-%.3s-%.3s %02d", digits, digits + 3, digits + 6,
                  tovrin::InsuranceControlNumber(digits));
    // Each random() call draws anew, so surname, name and patronymic are picked independently.
    return std::string("\"") + insurance + "\",\"" + surnames[random() % 6] + "\",\"" + names[random() % 6] + "\",\""
        + names[random() % 6] + "ОВИЧ\"";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s 2000|2001|summary|0400 SIZE_IN_MIB SEED OUTPUT\n", argv[0]);
        return 2;
    }
    const std::string rules = argv[1];
    // SIZE is in MiB. The loop stops only once a whole record pair has reached it, so the file
    // exceeds it by up to one pair.
    const unsigned long long size = std::strtoull(argv[2], nullptr, 10) * 1024 * 1024;
    std::mt19937_64 random(std::strtoull(argv[3], nullptr, 10));
    std::FILE* out = std::fopen(argv[4], "wb");
    if (!out) {
        std::perror(argv[4]);
        return 1;
    }
    // Static because the stream keeps using it until fclose. A 1 MiB full buffer makes the many
    // small writes cheap.
    static char buffer[1 << 20];
    std::setvbuf(out, buffer, _IOFBF, sizeof buffer);

    const bool y2001 = rules == "2001";
    // "summary" gets "02.00", as "2000" does. Only the record kind below differs for it.
    const std::string version = rules == "2000" ? "02.00" : y2001 ? "03.00" : rules == "0400" ? "04.00" : "02.00";
    const std::string kind = rules == "summary" ? "\"СВОД\"" : "\"ИНДС\"";
    std::string head = "\"ЗГЛВ\",\"" + version
        + "\",\"ВЕЛТА\",\"2.00\"\r\n"
          "\"ОРГ\",\"087-001-012345\",\"ООО \"\"Ромашка\"\"\",\"Москва\"\r\n"
        + std::string(y2001 ? "\"ОП\",\"15\",\"ОПИСЬ\",\"31.03.2001\"\r\n" : "\"ОП\",\"15\",\"31.03.2000\"\r\n")
        + "\"ТИП\"," + kind + ",\"1\",\"2\"\r\n" + "\"ПАЧК\",\"087-001-012345\",1,2,3,4,5,1,2000,2001\r\n";
    unsigned long long written = 0;
    // Counts bytes after the conversion to CP866, so SIZE is measured in the file's own bytes, not
    // in UTF-8.
    auto put = [&](const std::string& utf8) {
        const std::string bytes = tovrin::Utf8ToCp866(utf8);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        written += bytes.size();
    };
    put(head);
    for (int index = 1; written < size; ++index) {
        // The kind (and in 2001 the form), the number in the pack, the type of form, then the
        // person from the insurance number on: field 4 in 2000, 5 in 2001.
        std::string record = std::string(y2001 ? "\"ИНДС\",\"ИС30\"," : "\"ИНДС\",") + std::to_string(index)
            + ",\"ИСХД\"," + Person(random, index);
        // In 2000, fields 8–16 are random numbers, 17–18 the amounts and 19–21 dates. In 2001
        // everything shifts by one for the extra form field: 9–18, 19–20 and 21–23.
        const int before = y2001 ? 18 : 16;  // fields before the two amounts
        for (int k = y2001 ? 9 : 8; k <= before; ++k)
            record += ",\"" + std::to_string(random() % 10000) + "\"";
        record += "," + Amount(random) + "," + Amount(random);
        for (int k = before + 3; k <= (y2001 ? 23 : 21); ++k)
            record += ",\"01.01.2000\"";
        put(record + "\r\n");
        // Every record is followed by one СТАЖ line carrying the same number.
        put("\"СТАЖ\"," + std::to_string(index) + ",\"01.01.2000\",\"31.03.2000\",\"\",\"\",\"\",0,0,0\r\n");
    }
    // Buffered write errors may surface only when the buffer is flushed here, so fclose is
    // checked.
    if (std::fclose(out) != 0) {
        std::perror(argv[4]);
        return 1;
    }
    return 0;
}
