#pragma once

#include <string_view>

// The record file's format in one place: versions, kinds, the head lines, the fields of the
// inventory line and the field tables of each rule set. Texts are UTF-8 here; the file holds
// them in code page 866 (Utf8ToCp866).
namespace tovrin::record_format {

// Line 1 carries the version at characters 9 to 13; its first two digits choose the rules.
inline constexpr int kVersionOffset = 8;
inline constexpr int kVersionLength = 5;
inline constexpr int kVersion2000 = 2;  // "02.xx"
inline constexpr int kVersion2001 = 3;  // "03.xx"
inline constexpr int kVersion0400 = 4;  // "04.xx", copied unchanged
inline constexpr std::string_view kTargetVersion = "04.00";

// The head: four lines, then the body. Line 5 is kept by recognition for the quarter and year.
inline constexpr int kHeaderLine = 1;
inline constexpr int kInsurerLine = 2;
inline constexpr int kInventoryLine = 3;
inline constexpr int kPackLine = 4;
inline constexpr int kHeadLines = 4;

// The new head line 1, and the kinds (field 1 of a line, or field 2 of the pack line).
inline constexpr std::string_view kNewHeader = "\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\"";
inline constexpr std::string_view kHeaderKind = "\"ЗГЛВ\"";
inline constexpr std::string_view kInventoryKind = "\"ОПИСЬ\"";
inline constexpr std::string_view kInventoryFormKind = "\"ОП61\"";
inline constexpr std::string_view kSummaryKind = "\"СВОД\"";
inline constexpr std::string_view kIndividualKindUnquoted = "ИНДС";  // characters 2 to 5 of a record
inline constexpr std::string_view kWorkRecordKindUnquoted = "СТАЖ";
inline constexpr std::string_view kAcceptedPackKinds[] = {"\"ИНДС\"", "\"СВОД\"", "\"ИН20\"",
                                                          "\"ИН30\"", "\"ИН41\"", "\"ИН42\""};

// Fields of the inventory line (line 3) of a converted file.
namespace inventory_line {
inline constexpr int kPackNumber = 2;
inline constexpr int kDateCompiled = 5;
inline constexpr int kQuarter = 13;
inline constexpr int kYear = 14;
inline constexpr int kTotalAccrued = 15;  // the first total, appended by the second pass
inline constexpr int kTotalPaid = 16;     // the second total
}  // namespace inventory_line

// The pack line (line 4) of a converted file: kind, then the count of documents.
inline constexpr int kConvertedPackDocumentCount = 3;

// What each rule set reads and writes.
struct RuleFields {
    std::string_view newKind;  // the individual record's new kind
    int firstKept;             // fields firstKept..lastKept follow the new kind
    int lastKept;
    int firstAmount;        // added to the first total
    int secondAmount;       // added to the second total
    int packDocumentCount;  // field of source line 4 holding the count of documents
    int keptQuarter;        // fields of the kept line 5 that end the inventory line
    int keptYear;
};

inline constexpr RuleFields kRules2000{"\"ИН20\"", 2, 21, 17, 18, 3, 8, 9};
inline constexpr RuleFields kRules2001{"\"ИН30\"", 3, 23, 19, 20, 4, 9, 10};

}  // namespace tovrin::record_format
