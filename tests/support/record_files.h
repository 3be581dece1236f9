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

// An individual record ("ИНДС", fields 2..fieldCount) with the two amounts in fields
// `amountAt` and `amountAt` + 1 and `filler` everywhere else.
std::string IndividualRecord(int fieldCount, int amountAt, const std::string& first, const std::string& second,
                             const Filler& filler);

// A 2000 individual record: the amounts in fields 17 and 18, kInsuranceNumber in field 4 and
// `filler` ("f2", "f3" ... by default) in the others.
std::string Record2000(const std::string& first, const std::string& second, int fieldCount = 21,
                       const Filler& filler = Numbered("f"));
// A 2001 individual record: the amounts in fields 19 and 20, kInsuranceNumber in field 5 and
// `filler` ("g2", "g3" ... by default) in the others.
std::string Record2001(const std::string& first, const std::string& second, int fieldCount = 23,
                       const Filler& filler = Numbered("g"));

// The line after the head in the files below: ten numbered fields.
inline const std::string kPackLine = "\"ПАЧК\",1,2,3,4,5,6,7,8,9,10";
// A 2000 file's lines: ЗГЛВ 02.00; ОРГ "087-001-000001", "ООО Ромашка", "Москва" and one more;
// ОП "15", 31.03.2000 and one more; ТИП ИНДС "3" and one more; kPackLine; then `records`.
std::vector<std::string> File2000(const std::vector<std::string>& records);
// A 2001 file's lines: ЗГЛВ 03.00; ОРГ "087-001-000001", "7701", "7702"; ОП "16", "ОПИСЬ",
// 30.06.2001 and one more; ТИП ИНДС "3", "4"; kPackLine; then `records`.
std::vector<std::string> File2001(const std::vector<std::string>& records);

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

}  // namespace tovrin::test
