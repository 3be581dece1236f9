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

}  // namespace tovrin::test
