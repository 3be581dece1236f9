/*
 * Declares the message builders from record_check_messages.cpp in the same sections, from the
 * file's bytes to counts and sums, in the order the check meets those problems. Each function
 * returns finished Russian text, either a std::string or, for fixed phrases, a std::string_view
 * into a literal. Messages that name a field expect `field` already made by FieldName, and those
 * that show a value expect `shown` already made by ShownValue or ShownKind.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every text of the check of record files that a user can meet. `field` is a field as
// FieldName gives it («поле 15 (итог «Всего начислено»)»), `shown` a value as ShownValue or
// ShownKind give it (between « and »); kinds and names are UTF-8.
namespace tovrin::record_check::record_check_messages {

// --- Findings, verdicts and lists ------------------------------------------------------------
std::string_view KindTitle(int kind);  // FindingKind as a number: «Суммы», «Периоды» …
// true gives the error word and false the warning word.
std::string_view SeverityName(bool error);
std::string NothingFound();
// Either count may be zero, and that part is left out. If both are zero the result is empty.
std::string ErrorsAndWarnings(long long errors, long long warnings);
std::string NotChecked(const std::string& reason);
// errors is written as a counted noun in front of the refusal.
std::string Refused(long long errors);
// warnings is added in brackets only when it is above zero.
std::string Accepted(long long warnings);
// «Фонд примет файл», «Фонд не примет файл: 2 ошибки (1 предупреждение)».
std::string PlainVerdict(long long errors, long long warnings);
// kindTitle is a title as KindTitle returns it.
std::string NotShown(long long hidden, std::string_view kindTitle);

// --- The bytes of the file -------------------------------------------------------------------
std::string Utf16File();
// Used when the file starts with the UTF-8 mark, as distinct from Utf16File and the single-line
// messages below.
std::string Utf8Mark();
std::string LineInUtf8();
std::string LineIn1251();
std::string LoneLineFeed();
std::string CrWithoutLf();
std::string NoLastLineEnd();
// after is the number of bytes that follow byte 26.
std::string AfterByte26(long long after);
// most is the byte limit of a line.
std::string LineTooLong(long long most);

// --- The form of a field (after the field's name) ----------------------------------------------
std::string FormOf(const std::string& shown, const std::string& expected);
std::string NeedQuotedText();
std::string RequiredEmpty();
// one picks "only" over "one of", and optional adds "or empty".
std::string AllowedOnly(const std::string& list, bool one, bool optional);
// most is the character limit, and length the characters found.
std::string TextTooLong(int most, std::size_t length);
std::string NeedDateEmpty();
std::string NoSuchDate();
std::string NeedDate();
std::string NeedNumberEmpty();
// quoted tells whether the number stood in quotes.
std::string NeedNumber(bool quoted);
std::string TooManyDigits(int most);
std::string AlwaysValue(const std::string& list);
std::string NeedAmountEmpty();
std::string NeedAmount(bool quoted);
std::string RequisiteMissing(const std::string& shown);
std::string InsuranceNumberEmpty();
std::string InsuranceNumberShape(const std::string& shown);
// Gives the "поле N (meaning)" form that `field` takes everywhere else.
std::string FieldNameOf(int number, const std::string& meaning);

// --- The head --------------------------------------------------------------------------------
std::string TooFewLines(long long lines);
std::string NoHeader(const std::string& shownKind);
std::string UnknownVersion(const std::string& field, const std::string& shown);
// number is the position in the four-line head, from 1.
std::string WrongHeadLine(long long number, const std::string& shownKind, const std::string& needed);
std::string WrittenZeroFor(const std::string& field, long long value, const std::string& packKind);
// firstRecordLine is the file line of the first record, cited in the text.
std::string PackOfAnotherKind(const std::string& field, const std::string& named, const std::string& actual,
                              long long firstRecordLine);
std::string NeedYear(const std::string& field, long long year);

// --- Where a line stands ---------------------------------------------------------------------
std::string EmptyLine();
std::string SecondPack();
std::string RecordOfOtherKind(const std::string& shownKind, const std::string& packKind);
std::string LineOfOtherPack(const std::string& shownKind, const std::string& packKind);
std::string LineBeforeFirstRecord(const std::string& lineName);
std::string LineNotUnder(const std::string& lineName, const std::string& recordName);
std::string EarningsAfterWork();

// --- A line's fields -------------------------------------------------------------------------
std::string WrongFieldCount(const std::string& lineName, std::string_view version, int count, int needed);
// Characters a record file may not hold, in one field (the field's value shown).
std::string ControlByteInField(const std::string& shown, unsigned byte);
// decoded is the field as read in UTF-8.
std::string FieldInUtf8(const std::string& shown, const std::string& decoded);
// decoded is the field as read in code page 1251.
std::string FieldIn1251(const std::string& shown, const std::string& decoded);
std::string BoxDrawingInField(const std::string& shown);
std::string NameNotInCapitals(const std::string& field, const std::string& shown);
std::string FieldProblemText(const std::string& field, const std::string& problem);
// written is the control number as it stands, and expected the computed one, shown with two
// digits.
std::string WrongControlNumber(const std::string& field, const std::string& shown, std::string_view written,
                               int expected);
std::string AllZeroInsuranceNumber(const std::string& field, const std::string& shown);
std::string RequisiteDoubt(const std::string& field, const std::string& shown, const std::string& reason);
std::string UnusualRegistrationNumber(const std::string& field, const std::string& shown);

// --- Records ---------------------------------------------------------------------------------
std::string DocumentOutOfOrder(const std::string& field, long long written, long long needed);
// Takes the two field numbers directly, not FieldName texts.
std::string NoName(int surnameField, int firstNameField);
std::string InsuredAgain(const std::string& field, const std::string& shown);
std::string YearDiffersFromPack(const std::string& field, long long year, long long packLine, long long packYear);
std::string PeriodDiffersFromPack(const std::string& field, long long code, long long year, long long packLine,
                                  long long packCode, long long packYear);
// start and end come already formatted as dates.
std::string StartAfterEnd(const std::string& field, const std::string& start, const std::string& end);

// --- Months ----------------------------------------------------------------------------------
std::string MonthOutOfRange(const std::string& field, long long month);
std::string MonthAgain(const std::string& field, int month);
std::string MonthOutOfOrder(const std::string& field, int month, int last);
// first and last are the months that bound the record's reporting period.
std::string MonthOutsidePeriod(const std::string& field, int month, int first, int last);

// --- Work lines ------------------------------------------------------------------------------
std::string Work0240Shape(long long lines);
std::string WorkNumberZero(const std::string& field);
// last is the highest period number seen before this one.
std::string WorkNumberOutOfOrder(const std::string& field, long long number, long long last);
std::string WorkOutsidePeriod(const std::string& field, const std::string& start, const std::string& end,
                              const std::string& periodStart, const std::string& periodEnd);
// lastEnd is the latest end date among the earlier periods.
std::string WorkOverlaps(const std::string& field, const std::string& start, const std::string& lastEnd);
// summary picks the ОБЩС wording over НЧСЛ, and most is the cap on such lines.
std::string TooManyMonthLines(bool summary, long long most);
// count is the declared value before it is capped.
std::string TooManySubLines(const std::string& field, long long count, long long most);

// --- Counts and sums -------------------------------------------------------------------------
std::string_view SubLinesAfter();
// These views point at literals and stay valid. They are meant as the `what` argument of
// CountDiffers and SumDiffers.
std::string_view EarningsUnder();
std::string_view WorkUnder();
std::string_view MonthTotalsUnder();
// Returns a string because the pack kind is joined in.
std::string RecordsInPack(const std::string& packKind);
std::string_view SumOfMonthTotals();
std::string_view SumOfEarnings();
std::string_view SumOfRecords();
// declared is the count written in the file, and seen the count of lines found.
std::string CountDiffers(const std::string& field, long long declared, std::string_view what, long long seen);
// The amounts arrive already formatted. withinRouble adds the note on the one-rouble tolerance.
std::string SumDiffers(const std::string& field, const std::string& written, std::string_view what,
                       const std::string& sum, const std::string& difference, bool withinRouble);

}  // namespace tovrin::record_check::record_check_messages
