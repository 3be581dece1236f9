#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tovrin::test {

// A record file from lines written in the source as UTF-8: each line ends in CR LF and the
// whole is stored in code page 866.
std::string RecordFile(const std::vector<std::string>& lines);

// What an individual record holds in field k when it is not an amount.
using Filler = std::function<std::string(int k)>;
// The field's number after `prefix`: "f2", "f3" ... so a field's place shows in the output.
Filler Numbered(const std::string& prefix);
// The same text in every field.
Filler Always(const std::string& text);
// A sound insurance number, in its quotes, as a record holds it.
inline const std::string kInsuranceNumber = "\"112-233-445 95\"";
// `filler`, but kInsuranceNumber in field `at` (4 in a 2000 record, 5 in a 2001 one).
Filler WithInsuranceNumber(int at, const Filler& filler);

// The fields of one person's record in the real layout, but for its two amounts: a 2000 record
// ("ИНДС" and the fields 2 to 21 of an ИН20 record: number 1, "ИСХД", kInsuranceNumber, the
// name, period code 0 and the year 2000, category "НР", "РУБ", no contributions, filled in
// 15.01.2001, no НЧСЛ and no work lines) and a 2001 record ("ИНДС","ИС30" and the fields 2 to
// 22 of an ИН30 record, the year 2001). Fields past the layout are "f22", "f23" ... (2000) and
// "g24", "g25" ... (2001), so that what a rule drops shows.
Filler Real2000();
Filler Real2001();

// An individual record ("ИНДС", fields 2..fieldCount) with the two amounts in fields
// `amountAt` and `amountAt` + 1 and `filler` everywhere else.
std::string IndividualRecord(int fieldCount, int amountAt, const std::string& first, const std::string& second,
                             const Filler& filler);

// A 2000 individual record: the amounts in fields 17 and 18, kInsuranceNumber in field 4 and
// `filler` (the real layout by default; "f2", "f3" ... with Numbered("f")) in the others.
std::string Record2000(const std::string& first, const std::string& second, int fieldCount = 21,
                       const Filler& filler = Real2000());
// A 2001 individual record: the amounts in fields 19 and 20, kInsuranceNumber in field 5 and
// `filler` (the real layout by default) in the others.
std::string Record2001(const std::string& first, const std::string& second, int fieldCount = 23,
                       const Filler& filler = Real2001());

// The real head of a 2000 pack (02.50): ЗГЛВ, РБТД with registration number and name, ПАЧК
// with number and date (15.01.2001), ТИПД "ИНДС" with `count` as its document count, which a
// test may set wrong on purpose.
std::vector<std::string> Head2000(const std::string& count);
// The same for a 2001 pack (03.00): РБТД with INN and KPP, ПАЧК with ОПИСЬ, ТИПД "ИНДС","ИС30".
std::vector<std::string> Head2001(const std::string& count);
// Head2000 or Head2001 stating as many documents as `records` holds individual records, then
// the records and whatever lines the test puts among them.
std::vector<std::string> File2000(const std::vector<std::string>& records);
std::vector<std::string> File2001(const std::vector<std::string>& records);

// The two lines of those heads that the conversion rewrites around the requisites.
inline const std::string kInsurerLine2000 = "\"РБТД\",\"РБТД\",\"060-055-023456\",\"ООО РОМАШКА\"";
inline const std::string kInsurerLine2001 = "\"РБТД\",\"РБТД\",\"060-055-023456\",7707083893,770101001,\"ООО РОМАШКА\"";

}  // namespace tovrin::test

namespace tovrin::test {

// A pack in the real layout, every sum, count and date consistent: ЗГЛВ, РБТД, ПАЧК (ОПИСЬ,
// ОП61 in 04.00), ТИПД, then the records with number, type of form and insurance number
// (valid control numbers) in fields 2 to 4, each followed by its НЧСЛ and work lines (a
// СВОД by its ОБЩС lines).
struct RealPackOptions {
    std::string version = "04.00";  // "04.00", "03.00", "02.50" or "02.40"
    std::string kind = "ИН30";      // 04.00: ИН20, ИН30, ИН41 or СВОД; older versions: ИНДС
    int periodCode = 0;             // 0: the year
    int year = 2002;
    int people = 3;
};
std::vector<std::string> RealPack(const RealPackOptions& options);

// The insurance number of person `i` of RealPack: "112-233-1II CC" with its control number.
std::string RealPackInsured(int i);

// The fields of a record line, cut at every comma.
std::vector<std::string> Split(const std::string& line);
// Field k of line n (both from 1) replaced by `value`.
void SetField(std::vector<std::string>& lines, int n, int k, const std::string& value);

}  // namespace tovrin::test
