// The pack window's model on a large pack: the time to read it (the check with the model
// looking on, then the table's model) and the peak memory, against the check alone:
//   tovrin-pack-view-bench PERSONS FILE
// writes a consistent 04.00 ИН30 pack of PERSONS persons to FILE (each: the record, twelve
// НЧСЛ lines, one work line) unless FILE exists, and prints one line of numbers.
#include "format_rules/insurance_number.h"
#include "pack_view/persons_model.h"
#include "pack_view/read_pack.h"
#include "record_check/check_record_file.h"
#include "record_text/text_encoding.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/resource.h>

namespace {

// Formats kopecks as roubles with two digits: 123456 gives "1234.56".
std::string Kopecks(long long kopecks)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", kopecks / 100, kopecks % 100);
    return text;
}

// Nine digits from 2000000 + i, zero-padded, with the control number. For i = 1 this is
// "002-000-001" followed by its control digits.
std::string Insured(long long i)
{
    char digits[24];
    std::snprintf(digits, sizeof digits, "%09lld", (2000000 + i) % 1000000000);
    char number[48];
    std::snprintf(number, sizeof number, "%.3s-%.3s-%.3s %02d", digits, digits + 3, digits + 6,
                  tovrin::InsuranceControlNumber(digits));
    return number;
}

// A fixed amount in kopecks for person i and month m, always between 1500000 and 4499999, so runs
// with the same PERSONS write the same file.
long long Month(long long i, int m) { return 1500000 + (i * 7919 + m * 104729) % 3000000; }

// Two passes over the same amounts: the first sums every month so that the ПАЧК line can carry the
// pack total before any person is written. Each ИН30 line then carries its person's twelve-month
// sum, equal to that person's НЧСЛ lines, so the totals agree.
void Generate(long long persons, const std::string& path)
{
    long long total = 0;
    for (long long i = 1; i <= persons; ++i)
        for (int m = 1; m <= 12; ++m)
            total += Month(i, m);
    std::ofstream out(path, std::ios::binary);
    // Each line is converted from UTF-8 to CP866 and ended with CRLF.
    const auto line = [&](const std::string& utf8) { out << tovrin::Utf8ToCp866(utf8) << "\r\n"; };
    line("\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\"");
    line("\"РБТД\",\"РБТД\",\"060-055-023456\",7707083893,770101001,\"ООО РОМАШКА\"");
    line("\"ПАЧК\",1,\"ОПИСЬ\",\"ОП61\",\"15.01.2003\",1,0,\"\",\"\",\"\",\"\",\"\",0,2002," + Kopecks(total)
         + ",0.00,0.00,0.00,0.00,0,0");
    line("\"ТИПД\",\"ИН30\"," + std::to_string(persons));
    static const char* const kSurnames[] = {"ИВАНОВ", "ПЕТРОВА", "СИДОРОВ", "КУЗНЕЦОВА", "СМИРНОВ", "ЁЛКИН"};
    for (long long i = 1; i <= persons; ++i) {
        long long accrued = 0;
        for (int m = 1; m <= 12; ++m)
            accrued += Month(i, m);
        // The surname cycles through six by i % 6, and the name and patronymic are fixed.
        line("\"ИН30\"," + std::to_string(i) + ",\"ИСХД\",\"" + Insured(i) + "\",\"" + kSurnames[i % 6]
             + "\",\"ИВАН\",\"ИВАНОВИЧ\",0,2002,\"\",\"\",\"\",\"НР\",\"\",\"РУБ\",0.00,0.00," + Kopecks(accrued)
             + ",0.00,\"15.01.2003\",12,1");
        for (int m = 1; m <= 12; ++m)
            line("\"НЧСЛ\"," + std::to_string(m) + "," + Kopecks(Month(i, m)) + ",0.00");
        line("\"СТАЖ\",1,\"01.01.2002\",\"31.12.2002\",\"\",\"\",\"\",,,\"\",\"\",,,,\"\",,0");
    }
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Reads the process's peak resident size, which never falls, so each later reading includes every
// earlier phase. main divides it by 1024 to print MiB.
long PeakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tovrin-pack-view-bench PERSONS FILE\n");
        return 2;
    }
    const long long persons = std::atoll(argv[1]);
    const std::string path = argv[2];
    // An existing FILE is used as it is, without checking that it holds PERSONS persons.
    // Generation is never part of the timings.
    if (!std::ifstream(path))
        Generate(persons, path);
    const long before = PeakKiB();

    auto start = std::chrono::steady_clock::now();
    // The check alone runs first, so its peak is recorded before the model's memory is added.
    const auto alone = tovrin::record_check::CheckRecordFile(path);
    const double checkSeconds = Seconds(start);
    const long afterCheck = PeakKiB();

    start = std::chrono::steady_clock::now();
    // Reading the pack and building the model are timed together as the "open" figure.
    const auto contents = tovrin::pack_view::ReadPack(path);
    tovrin::pack_view::PersonsModel model(*contents);
    const int rows = model.rowCount();
    const double openSeconds = Seconds(start);
    const long afterOpen = PeakKiB();

    // With PERSONS of 0 or not a number (atoll gives 0), std::max keeps the per-person figure from
    // dividing by zero.
    std::printf("persons %lld rows %d errors %lld: check alone %.3f s; open (check + model) %.3f s; "
                "model %.1f MiB (%.0f bytes a person); peak RSS %.1f MiB (before %.1f, after the check %.1f)\n",
                persons, rows - 1, contents->Report.Errors(), checkSeconds, openSeconds,
                static_cast<double>(contents->Bytes()) / (1 << 20),
                static_cast<double>(contents->Bytes()) / static_cast<double>(std::max(1LL, persons)),
                static_cast<double>(afterOpen) / 1024, static_cast<double>(before) / 1024,
                static_cast<double>(afterCheck) / 1024);
    // The run fails when the check alone and the check done while opening count different errors.
    return alone.Errors() == contents->Report.Errors() ? 0 : 1;
}
