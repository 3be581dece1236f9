#pragma once

#include <random>
#include <string>
#include <vector>

// Valid packs in every layout of the record format, written from its description (not from
// the check): random people, amounts, months and work periods, every count, sum and date
// consistent. Lines are in code page 866, without line ends; the places of what a fault may
// change are kept beside them.
namespace tovrin::test::generated {

enum class Layout { In20, In30, In41, In42, Summary, Old0300, Old0250, Old0240 };
inline constexpr Layout kLayouts[] = {Layout::In20,    Layout::In30,    Layout::In41,    Layout::In42,
                                      Layout::Summary, Layout::Old0300, Layout::Old0250, Layout::Old0240};
const char* LayoutName(Layout layout);

struct WorkPlace {
    int line = 0;
    int subCountField = 0;
    int subLines = 0;
    int start = 0, end = 0;  // YYYYMMDD
};

struct RecordPlace {
    int line = 0;
    int numberField = 0, insuredField = 0, surnameField = 0, firstNameField = 0;
    int accruedField = 0;  // the first amount summed from the month lines; 0: none
    int monthCountField = 0, workCountField = 0;
    int dateField = 0;  // date filled in
    std::vector<int> monthLines;
    std::vector<WorkPlace> work;
    int periodEnd = 0;  // YYYYMMDD
};

struct Pack {
    Layout layout = Layout::In30;
    std::vector<std::string> lines;  // code page 866
    int typeCountField = 3;
    int packTotalField = 0;  // ПАЧК: the total a fault may change; 0: none
    std::vector<RecordPlace> records;
};

Pack Generate(Layout layout, std::mt19937& random);

// «ДД.ММ.ГГГГ» in quotes.
std::string Date(int yyyymmdd);
// The day after.
int NextDay(int yyyymmdd);

}  // namespace tovrin::test::generated
