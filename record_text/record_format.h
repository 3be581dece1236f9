#pragma once

#include <optional>
#include <string>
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

// The kinds, as field 1 of a line (field 2 of the pack line) names them between quotes.
inline constexpr std::string_view kHeaderKind = "ЗГЛВ";
inline constexpr std::string_view kInventoryKind = "ОПИСЬ";
inline constexpr std::string_view kInventoryFormKind = "ОП61";
inline constexpr std::string_view kSummaryKind = "СВОД";
inline constexpr std::string_view kIndividualKind = "ИНДС";
inline constexpr std::string_view kWorkRecordKind = "СТАЖ";
inline constexpr std::string_view kKind2000 = "ИН20";
inline constexpr std::string_view kKind2001 = "ИН30";
inline constexpr std::string_view kAcceptedPackKinds[] = {kIndividualKind, kSummaryKind, kKind2000,
                                                          kKind2001,       "ИН41",       "ИН42"};

// The writer named in the new head line 1, after the version.
inline constexpr std::string_view kWriterName = "ВЕЛТА";
inline constexpr std::string_view kWriterVersion = "3.03";

// `text` between double quotes, as the file writes a kind or a text field.
std::string Quoted(std::string_view text);

// The new head line 1: the head's kind, the target version and the writer.
std::string NewHeader();

// Characters 2 to 5 of a line in code page 866: a record's kind after field 1's opening quote (or whatever
// stands first). Empty when the line is shorter.
std::string_view KindAt2(std::string_view line);

// A record of `kind` (code page 866, unquoted): the kind at characters 2 to 5, and field 1
// not empty.
bool IsRecordOfKind(std::string_view line, std::string_view kind);

// Which of kAcceptedPackKinds the pack line's kind field (code page 866) names. Compared
// after DosToWin, which leaves bytes 0xC0 to 0xDF as they are, so a kind written in code
// page 1251 capitals is taken too.
std::optional<std::string_view> AcceptedPackKind(std::string_view field);

// Line 2 under the 2000 rules: fields 1 to kKeptFields are kept, and the insurer's
// requisites go in before field kRequisitesBefore.
namespace insurer_line {
inline constexpr int kKeptFields = 4;
inline constexpr int kRequisitesBefore = 4;
// Where the INN and KPP stand in a line 2 that holds them: a 2001 source's and every new one's.
inline constexpr int kInn = kRequisitesBefore;
inline constexpr int kKpp = kRequisitesBefore + 1;
}  // namespace insurer_line

// Fields of the source's inventory line (line 3): fields 1 and 2 begin the new one; then a
// 2001 or summary file gives the inventory's kind and the date compiled, a 2000 file only the date.
namespace source_inventory_line {
inline constexpr int kFirst = 1;
inline constexpr int kPackNumber = 2;
inline constexpr int kKind = 3;
inline constexpr int kDateCompiled = 4;
inline constexpr int kDateCompiled2000 = 3;
}  // namespace source_inventory_line

// Fields of the source's pack line (line 4): field 1 is kept, field 2 is the kind; the count of
// documents is a rule set's packDocumentCount, or field 4 of a summary file.
namespace source_pack_line {
inline constexpr int kFirst = 1;
inline constexpr int kKind = 2;
inline constexpr int kSummaryDocumentCount = 4;
}  // namespace source_pack_line

// Fields of the inventory line (line 3) of a converted file.
namespace inventory_line {
inline constexpr int kPackNumber = 2;
inline constexpr int kDateCompiled = 5;
inline constexpr int kQuarter = 13;
inline constexpr int kYear = 14;
inline constexpr int kTotalAccrued = 15;  // the first total, appended by the second pass
inline constexpr int kTotalPaid = 16;     // the second total

// Fields 6 to 12, the same in every converted file.
inline constexpr std::string_view kCountsAndEmptyTexts = "1,0,\"\",\"\",\"\",\"\",\"\"";
// Fields 13 and 14 of a converted summary file, which has no kept line 5 to take them from.
inline constexpr std::string_view kSummaryQuarterAndYear = "0,2001";
// Fields 15 and 16 of a converted summary file, which is not totalled.
inline constexpr std::string_view kSummaryTotals = "0.00,0.00";
// Fields 17 to 21, after the totals.
inline constexpr std::string_view kAfterTotals = "0.00,0.00,0.00,0,0";
}  // namespace inventory_line

// The pack line (line 4) of a converted file: kind, then the count of documents.
inline constexpr int kConvertedPackDocumentCount = 3;

}  // namespace tovrin::record_format
