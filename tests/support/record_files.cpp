/*
 * Builds record-file text for the tests: lines of comma-separated fields with quoted strings,
 * written as UTF-8 and turned into CR LF code page 866 bytes by RecordFile. IndividualRecord asks
 * a Filler for each field by number and puts the two amounts in their places. Real2000 and
 * Real2001 give the real layout and fill the fields beyond it with numbered placeholders. OldHead
 * gives the pack heads, and RealPack writes a whole pack in any of four versions with its document
 * count and ОП61 totals summed from its own records. Split and SetField let a test change one
 * field of one line afterwards.
 */
#include "tests/support/record_files.h"

#include "tests/support/temp_folder.h"

#include <algorithm>

namespace tovrin::test {

std::string RecordFile(const std::vector<std::string>& lines)
{
    std::string text;
    // Every line, the last included, ends in CR LF, so {"A","B"} gives "A\r\nB\r\n" before the
    // code page change.
    for (const auto& line : lines)
        text += line + "\r\n";
    return Cp866(text);
}

Filler Numbered(const std::string& prefix)
{
    // For example, Numbered("f") gives "f5" for field 5.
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
    // Field 1 is the quoted kind, and fields 2 to fieldCount each follow a comma. With fieldCount
    // 21 and amountAt 17 the line has 21 fields, with first in 17 and second in 18. If amountAt +
    // 1 is past fieldCount, the second amount is left out, and a fieldCount below 2 gives the kind
    // alone.
    for (int k = 2; k <= fieldCount; ++k)
        line += "," + (k == amountAt ? first : k == amountAt + 1 ? second : filler(k));
    return line;
}

namespace {

// Field k (from 2) of a record of `fields`, "<extra>k" past them.
Filler FromTable(std::vector<std::string> fields, const std::string& extra)
{
    return [fields = std::move(fields), extra](int k) {
        // Field 2 is the table's first entry. Real2000's table has 20 entries, so it covers fields
        // 2 to 21 and field 22 becomes "f22"; Real2001's 22 entries cover fields 2 to 23, then
        // "g24".
        const auto at = static_cast<std::size_t>(k - 2);
        return at < fields.size() ? fields[at] : extra + std::to_string(k);
    };
}

}  // namespace

Filler Real2000()
{
    return FromTable({"1",       "\"ИСХД\"", kInsuranceNumber, "\"ИВАНОВ\"", "\"ИВАН\"", "\"ИВАНОВИЧ\"",
                      "0",       "2000",     "\"\"",           "\"\"",       "\"\"",     "\"НР\"",
                      "\"РУБ\"", "0.00",     "0.00",           "0.00",       "0.00",     "\"15.01.2001\"",
                      "0",       "0"},
                     "f");
}

Filler Real2001()
{
    return FromTable({"\"ИС30\"", "1",    "\"ИСХД\"", kInsuranceNumber, "\"ИВАНОВ\"", "\"ИВАН\"",       "\"ИВАНОВИЧ\"",
                      "0",        "2001", "\"\"",     "\"\"",           "\"\"",       "\"НР\"",         "\"\"",
                      "\"РУБ\"",  "0.00", "0.00",     "0.00",           "0.00",       "\"15.01.2002\"", "0",
                      "0"},
                     "g");
}

std::string Record2000(const std::string& first, const std::string& second, int fieldCount, const Filler& filler)
{
    // Real2000 already holds kInsuranceNumber in field 4, and wrapping the filler puts it there
    // under any other filler too, such as Numbered("f"). The amounts override whatever the filler
    // gives for fields 17 and 18.
    return IndividualRecord(fieldCount, 17, first, second, WithInsuranceNumber(4, filler));
}

std::string Record2001(const std::string& first, const std::string& second, int fieldCount, const Filler& filler)
{
    // This works as Record2000 does, with the 2001 places: the insurance number in field 5 and the
    // amounts in 19 and 20.
    return IndividualRecord(fieldCount, 19, first, second, WithInsuranceNumber(5, filler));
}

namespace {

// The head of a pack older than 04.00, as record-format.md gives it.
std::vector<std::string> OldHead(const std::string& version, const std::string& kind, const std::string& count,
                                 const std::string& filled)
{
    // 03.00 adds "ОПИСЬ" to ПАЧК and a second kind to ТИПД: "СВОД" for a summary pack, "ИС30"
    // otherwise. Every other version string gets the short form with the 2000 insurer line.
    if (version == "03.00")
        return {"\"ЗГЛВ\",\"03.00\"", kInsurerLine2001, "\"ПАЧК\",1,\"ОПИСЬ\"," + filled + ",1,0,0",
                "\"ТИПД\",\"" + kind + "\",\"" + (kind == "СВОД" ? "СВОД" : "ИС30") + "\"," + count};
    return {"\"ЗГЛВ\",\"" + version + "\"", kInsurerLine2000, "\"ПАЧК\",1," + filled + ",1",
            "\"ТИПД\",\"" + kind + "\"," + count};
}

std::vector<std::string> HeadThen(std::vector<std::string> head, const std::vector<std::string>& records)
{
    // Taking head by value leaves the caller's vector alone while the result is built in place.
    head.insert(head.end(), records.begin(), records.end());
    return head;
}

std::string IndividualRecords(const std::vector<std::string>& lines)
{
    // Counts only lines that begin with "ИНДС" and a comma (rfind at position 0 is a prefix test),
    // so other lines a test mixes in do not raise the stated count.
    return std::to_string(std::count_if(lines.begin(), lines.end(),
                                        [](const std::string& line) { return line.rfind("\"ИНДС\",", 0) == 0; }));
}

}  // namespace

std::vector<std::string> Head2000(const std::string& count)
{
    return OldHead("02.50", "ИНДС", count, "\"15.01.2001\"");
}

std::vector<std::string> Head2001(const std::string& count)
{
    return OldHead("03.00", "ИНДС", count, "\"15.01.2002\"");
}

std::vector<std::string> File2000(const std::vector<std::string>& records)
{
    return HeadThen(Head2000(IndividualRecords(records)), records);
}

std::vector<std::string> File2001(const std::vector<std::string>& records)
{
    return HeadThen(Head2001(IndividualRecords(records)), records);
}

}  // namespace tovrin::test

#include "format_rules/insurance_number.h"

#include <array>
#include <cstdio>

namespace tovrin::test {

namespace {

std::string Kopecks(long long kopecks)
{
    std::array<char, 32> text{};
    // Splits a kopeck amount into roubles and two-digit kopecks: 123456 gives "1234.56" and 5
    // gives "0.05".
    std::snprintf(text.data(), text.size(), "%lld.%02lld", kopecks / 100, kopecks % 100);
    return text.data();
}

std::string Q(const std::string& text) { return "\"" + text + "\""; }

std::string Date(int day, int month, int year)
{
    std::array<char, 16> text{};
    // The date is zero-padded and quoted, so Date(1, 3, 2002) gives "01.03.2002" inside double
    // quotes.
    std::snprintf(text.data(), text.size(), "%02d.%02d.%04d", day, month, year);
    return Q(text.data());
}

// The first and the last month a period code covers.
std::array<int, 2> Months(int code)
{
    static constexpr std::array<std::array<int, 2>, 10> kQuarters = {
        {{1, 4}, {1, 3}, {1, 2}, {2, 3}, {3, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {2, 4}}};
    // The code indexes ten entries without a check, so it must be 0 to 9. Quarters become months
    // through q*3-2 and q*3: code 0 gives quarters 1 to 4, that is months 1 to 12, and code 1
    // gives quarters 1 to 3, months 1 to 9.
    const auto& q = kQuarters[static_cast<std::size_t>(code)];
    return {q[0] * 3 - 2, q[1] * 3};
}

// A work line: 04.00, 03.00 and 02.50 write 17 fields, 02.40 16 (territorial conditions in field 5,
// the list position code in 14, the count of sub-lines in 15, the district coefficient in 16).
std::string WorkLine(const std::string& version, int number, const std::string& start, const std::string& end,
                     int subLines)
{
    const std::string head = "\"СТАЖ\"," + std::to_string(number) + "," + start + "," + end + ",";
    if (version == "02.40")
        return head + "\"\",\"\",\"\",,,\"\",\"\",,,\"\"," + std::to_string(subLines) + ",1";
    return head + "\"\",\"\",\"\",,,\"\",\"\",,,,\"\",," + std::to_string(subLines);
}

std::string SubLine(const std::string& version, int number)
{
    const std::string n = std::to_string(number);
    if (version == "02.40")
        return "\"ЛЬГТ\"," + n + ",\"27-1\",,,\"23200000-1753\"";  // kind, number, conditions, numbers, code
    return "\"ЛЬГТ\"," + n + ",\"27-1\",\"23200000-1753\",\"\",,,\"\",\"\",,,,\"\",";
}

}  // namespace

std::string RealPackInsured(int i)
{
    std::array<char, 16> digits{};
    // The nine digits are "112233" followed by 100 + i, so person 1 gets 112233101 while i stays
    // between 1 and 899. The control number is computed from those digits and appended after a
    // space.
    std::snprintf(digits.data(), digits.size(), "112233%03d", 100 + i);
    const int control = InsuranceControlNumber(digits.data());
    std::array<char, 32> number{};
    std::snprintf(number.data(), number.size(), "%.3s-%.3s-%.3s %02d", digits.data(), digits.data() + 3,
                  digits.data() + 6, control);
    return number.data();
}

std::vector<std::string> RealPack(const RealPackOptions& options)
{
    const std::string& v = options.version;
    const bool v0400 = v == "04.00";
    const bool v0300 = v == "03.00";
    const bool summary = options.kind == "СВОД";
    const bool yearly = options.kind == "ИН41";
    // The form 20 layout applies to an ИН20 pack and to every version other than 04.00 and 03.00.
    const bool form20 = options.kind == "ИН20" || (!v0400 && !v0300);
    // A yearly pack always uses period code 0, which covers the whole year.
    const std::string code = std::to_string(yearly ? 0 : options.periodCode);
    const std::string year = std::to_string(options.year);
    const auto [firstMonth, lastMonth] = Months(yearly ? 0 : options.periodCode);
    // lastMonth is always 3, 6, 9 or 12: June and September end on the 30th, March and December on
    // the 31st.
    const int lastDay = lastMonth == 6 || lastMonth == 9 ? 30 : 31;
    // The filling date is 15 January of the following year.
    const std::string filled = Date(15, 1, options.year + 1);

    std::vector<std::string> body;
    std::array<long long, 5> totals{};
    int documents = 0;
    // A summary pack holds one СВОД document with one ОБЩС line per month, and totals stays zero
    // for it.
    if (summary) {
        long long earnings = 0;
        long long benefits = 0;
        std::vector<std::string> months;
        for (int m = firstMonth; m <= lastMonth; ++m) {
            // For month 1, e is 100001050 kopecks, written "1000010.50"; the last two ОБЩС amounts
            // are a fifth of it, truncated.
            const long long e = 100000000 + m * 1050;
            const long long b = 500000 + m;
            earnings += e;
            benefits += b;
            months.push_back("\"ОБЩС\"," + std::to_string(m) + ",10," + Kopecks(e) + "," + Kopecks(b) + ",\"1\","
                             + Kopecks(e / 5) + "," + Kopecks(e / 5));
        }
        body.push_back("\"СВОД\",1,1," + std::to_string(options.people) + ",0.00,\"НР\"," + code + "," + year
                       + ",\"РУБ\"," + Kopecks(earnings) + "," + Kopecks(benefits) + ",0.00,0.00," + filled + ","
                       + std::to_string(months.size()));
        body.insert(body.end(), months.begin(), months.end());
        documents = 1;
    }
    // The !summary test skips every person record for a СВОД pack.
    for (int i = 1; !summary && i <= options.people; ++i) {
        ++documents;
        // A yearly record has no "ИСХД" field, and even-numbered people get the surname with "А"
        // appended.
        const std::string person = std::to_string(i) + "," + (yearly ? "" : "\"ИСХД\",") + Q(RealPackInsured(i))
            + ",\"ИВАНОВ" + std::string(i % 2 ? "" : "А") + "\",\"ИВАН\",\"ИВАНОВИЧ\"";
        // Work: person 1 has two periods, the second with a preferential sub-line.
        std::vector<std::string> work;
        const std::string start = Date(1, firstMonth, options.year);
        const std::string end = Date(lastDay, lastMonth, options.year);
        // Person 1 gets two work periods only when the period spans more than one month. The first
        // ends on the 28th of firstMonth, and the second starts on the 1st of the next month and
        // carries one sub-line.
        if (i == 1 && lastMonth > firstMonth) {
            work.push_back(WorkLine(v, 1, start, Date(28, firstMonth, options.year), 0));
            work.push_back(WorkLine(v, 2, Date(1, firstMonth + 1, options.year), end, 1));
            work.push_back(SubLine(v, 2));
        } else {
            work.push_back(WorkLine(v, 1, start, end, 0));
        }
        // workCount counts work lines only; the ЛЬГТ sub-line is not included.
        const int workCount = i == 1 && lastMonth > firstMonth ? 2 : 1;
        if (yearly) {
            // Yearly records carry three contribution sums, which feed totals 2 to 4, and have no
            // НЧСЛ lines.
            const std::array<long long, 3> contributions = {1200000 + i * 101, 300000 + i, 0};
            for (std::size_t c = 0; c < contributions.size(); ++c)
                totals[2 + c] += contributions[c];
            body.push_back("\"ИН41\"," + person + "," + year + ",\"Г.МОСКВА\"," + Kopecks(contributions[0]) + ","
                           + Kopecks(contributions[1]) + "," + Kopecks(contributions[2]) + ",0,0,0,0," + filled + ","
                           + std::to_string(workCount));
            body.insert(body.end(), work.begin(), work.end());
            continue;
        }
        std::vector<std::string> months;
        long long accrued = 0;
        long long sick = 0;
        for (int m = firstMonth; m <= lastMonth; ++m) {
            // Each month's accrual depends on person and month, and sick pay of 500.00 falls only
            // in the first month.
            const long long a = 1000000 + i * 10050 + m;
            const long long s = m == firstMonth ? 50000 : 0;
            accrued += a;
            sick += s;
            months.push_back("\"НЧСЛ\"," + std::to_string(m) + "," + Kopecks(a) + "," + Kopecks(s));
        }
        totals[0] += accrued;
        totals[1] += sick;
        // The record's kind fields are the quoted kind in 04.00, "ИНДС","ИС30" in 03.00, and
        // "ИНДС" alone otherwise.
        const std::string head = (v0400       ? Q(options.kind)
                                      : v0300 ? "\"ИНДС\",\"ИС30\""
                                              : "\"ИНДС\"")
            + "," + person + "," + code + "," + year + ",\"\",\"\",\"\",\"НР\",";
        // Layouts other than form 20 have one more empty field before the currency.
        const std::string middle = form20 ? "\"РУБ\",0.00,0.00," : "\"\",\"РУБ\",0.00,0.00,";
        body.push_back(head + middle + Kopecks(accrued) + "," + Kopecks(sick) + "," + filled + ","
                       + std::to_string(months.size()) + "," + std::to_string(workCount));
        body.insert(body.end(), months.begin(), months.end());
        body.insert(body.end(), work.begin(), work.end());
    }

    // This is 1 for a summary pack and the number of people otherwise.
    const std::string count = std::to_string(documents);
    std::vector<std::string> lines;
    if (v0400) {
        // In the 04.00 inventory line, a yearly pack puts the year after the pack count and ends
        // with 0,0, while other packs put code and year there. The five totals come from the
        // records built above.
        lines = {"\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\"", kInsurerLine2001,
                 "\"ПАЧК\",1,\"ОПИСЬ\",\"ОП61\"," + filled + ",1," + (yearly ? year : "0")
                     + (yearly ? ",\"НР\",\"\",\"\",\"ИСХД\",\"\"," : ",\"\",\"\",\"\",\"\",\"\",")
                     + (yearly ? "0,0" : code + "," + year) + "," + Kopecks(totals[0]) + "," + Kopecks(totals[1]) + ","
                     + Kopecks(totals[2]) + "," + Kopecks(totals[3]) + "," + Kopecks(totals[4]) + ",0,0",
                 "\"ТИПД\"," + Q(options.kind) + "," + count};
    } else {
        // Older versions reuse OldHead, with the filling date taken from the year instead of the
        // fixed dates of Head2000 and Head2001.
        lines = OldHead(v, summary ? "СВОД" : "ИНДС", count, filled);
    }
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Every comma cuts, whether quoted or not: n commas give n + 1 fields, and an empty line gives
    // one empty field.
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
}

void SetField(std::vector<std::string>& lines, int n, int k, const std::string& value)
{
    // at() throws std::out_of_range when line n or field k does not exist.
    auto fields = Split(lines.at(static_cast<std::size_t>(n - 1)));
    fields.at(static_cast<std::size_t>(k - 1)) = value;
    std::string line;
    for (const auto& field : fields)
        line += (line.empty() && &field == &fields.front() ? "" : ",") + field;
    lines[static_cast<std::size_t>(n - 1)] = line;
}

}  // namespace tovrin::test
