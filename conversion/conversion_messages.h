#pragma once

#include <string>

namespace tovrin {

// What the conversion says to the user (UTF-8), the wizard and tovrin-convert alike.

// The fixed sentence after a failed conversion; the reason follows it.
inline constexpr const char* kConversionFailedText = "Сбой при попытке перевода.";

// The fixed sentence after recognition refused `path`; the reason follows it.
std::string NotARecordFileText(const std::string& path);

// The sentence that refuses a file with warnings when warnings are forbidden.
std::string WarningsForbiddenText(const std::string& path, long long warningCount);

// The user stopped the conversion of `path`.
std::string ConversionStoppedText(const std::string& path);

// The sentence that refuses a new file in which the check found errors, when such a file is
// forbidden.
std::string RefusedByCheckText(const std::string& path, long long errorCount);

// A version the rules do not know (`version` in code page 866). `startReason` is what the
// file's first bytes show against a record file (SourceStartReason), which moves the version:
// named instead when there is one.
std::string UnsupportedVersionText(const std::string& path, const std::string& version, const std::string& startReason);

// The source is the program folder's own temporary file.
std::string SourceIsTemporaryText(const std::string& path);

// Another conversion holds the program folder and this one does not wait.
std::string ProgramFolderBusyText(const std::string& programDir);

// A failure that carried no words of its own.
std::string UnknownFailureText();

// Shown before a file already in format 04.00 is copied as it is.
std::string DataIn0400Text();

// A requisite (`name` "ИНН" or "КПП", `shown` in UTF-8) that would break line 2: `origin` says
// where it came from, `flaw` what it holds (RequisiteFlaw).
std::string RequisiteBreaksLineText(const std::string& name, const std::string& shown, const std::string& origin,
                                    const std::string& flaw);

// Where a requisite written into line 2 came from: typed and confirmed now, typed earlier in
// this run with the dialog closed without OK this time, or nothing typed at all.
std::string TypedNowText();
std::string TypedBeforeText();
std::string NotTypedText();
// Where a requisite was taken from, to follow its value: the dialog, or the table at `path`.
std::string FromDialogText();
std::string FromTableText(const std::string& path);

// Recognition's refusals.

// The file has `lines` lines, fewer than the four of a record file's head.
std::string TooShortText(long long lines);

// Line 4's kind (field 2, `kind866` in code page 866) is none the program takes.
std::string KindRefusedText(const std::string& kind866);

// No work-record line, and the version (`version`, code page 866) is not one that may go without.
std::string NoWorkRecordText(const std::string& version);

// Why lines from line `fromLine` on are read as one: they end in LF alone.
std::string LfLineEndsText(long long fromLine);

// The input ended at a byte 26 (at the start of line `line` after it, or inside it), with
// `bytes` more bytes and the work-record lines after it.
std::string EndMarkBeforeWorkRecordsText(bool atLineStart, long long line, unsigned long long bytes);

// The head's text looks like `encoding` ("UTF-8", "Windows-1251") rather than code page 866.
std::string ForeignEncodingText(const std::string& encoding);

// What the file's first bytes show, to follow "Файл " and its name: a UTF-16 mark (its bytes
// as `markBytes`, "FF FE"), a UTF-8 mark, an LF before the header, lines ending in CR CR LF.
std::string Utf16MarkText(const std::string& markBytes);
std::string Utf8MarkText();
std::string LfBeforeHeaderText();
std::string CrCrLfText();

// A source amount that pass 1 cannot add: file, line and field, and the amount as it stands.
std::string AmountNotANumberText(const std::string& path, long long line, int field, const std::string& shown);
std::string TotalOutOfRangeText(const std::string& path, long long line, int field, const std::string& shown);

// What failed when the program folder's TMP could not be made (follows the system's reason).
std::string CreatingTemporaryFolderText();

// A typed requisite that cannot go into line 2: its name, the value shown, and its flaw.
std::string TypedRequisiteRefusedText(const std::string& name, const std::string& shown, const std::string& flaw);

}  // namespace tovrin
