/*
 * Builds the Russian text of every finding, verdict and heading that the record check shows. Each
 * function joins fixed phrases with the field names, shown values and numbers its caller passes
 * in, and formats numbers with std::to_string. Where a count stands before a noun, the function
 * passes the three Russian plural forms to CountedNoun and leaves the choice of form to it.
 * Nothing is kept between calls. The only shared piece is the static title table that KindTitle
 * reads, and the string_view texts point at literals, so they stay valid for the whole run.
 */
#include "record_check/record_check_messages.h"

#include "record_text/russian_plural.h"

#include <iterator>

namespace tovrin::record_check::record_check_messages {

namespace {

using std::to_string;

// Wraps text in « and », the quotes every message uses around a line kind or pack kind.
std::string Quoted(const std::string& text) { return "«" + text + "»"; }

}  // namespace

// --- Findings, verdicts and lists ------------------------------------------------------------

std::string_view KindTitle(int kind)
{
    // Indexed by FindingKind as a number, so the order of these ten titles must follow the order
    // of that enumeration.
    static constexpr std::string_view kTitles[] = {"Кодировка, концы строк и байты файла",
                                                   "Заголовок пачки",
                                                   "Строки не на своём месте",
                                                   "Число полей в строке",
                                                   "Вид полей: тексты, даты, числа, суммы, коды",
                                                   "Обязательные значения",
                                                   "Страховые номера, ИНН и КПП",
                                                   "Счётчики строк и номера документов",
                                                   "Суммы",
                                                   "Периоды"};
    // Any kind outside 0–9, such as -1 or 10, gives an empty view instead of reading past the
    // table.
    return kind >= 0 && kind < static_cast<int>(std::size(kTitles)) ? kTitles[kind] : std::string_view();
}

// true gives the word for error and false the word for warning.
std::string_view SeverityName(bool error) { return error ? "ошибка" : "предупреждение"; }

std::string NothingFound() { return "нет ошибок и предупреждений"; }

std::string ErrorsAndWarnings(long long errors, long long warnings)
{
    // When both counts are zero the result is an empty string. Callers that may pass zeros get no
    // text back.
    std::string text;
    if (errors > 0)
        text = CountedNoun(errors, "ошибка", "ошибки", "ошибок");
    // The comma is added only when an error part already stands in front, so a warnings-only call
    // starts directly with the count.
    if (warnings > 0)
        text +=
            (text.empty() ? "" : ", ") + CountedNoun(warnings, "предупреждение", "предупреждения", "предупреждений");
    return text;
}

std::string NotChecked(const std::string& reason) { return "Файл не проверен: " + reason; }

std::string Refused(long long errors) { return ErrorsAndWarnings(errors, 0) + ": фонд не примет файл"; }

std::string Accepted(long long warnings)
{
    // The warnings note in brackets is added only when there are warnings, so a file with no
    // findings gets the bare sentence.
    return "Ошибок нет: фонд примет файл по формату"
        + (warnings > 0 ? " (" + ErrorsAndWarnings(0, warnings) + ")" : "");
}

std::string PlainVerdict(long long errors, long long warnings)
{
    // With errors the verdict is refusal followed by the error count. Warnings go in brackets
    // after either verdict.
    std::string verdict = errors > 0 ? "Фонд не примет файл: " + ErrorsAndWarnings(errors, 0) : "Фонд примет файл";
    if (warnings > 0)
        verdict += " (" + ErrorsAndWarnings(0, warnings) + ")";
    return verdict;
}

std::string NotShown(long long hidden, std::string_view kindTitle)
{
    // hidden is written as a bare number in front of the kind's title, which KindTitle gives.
    return "ещё " + to_string(hidden) + " вида «" + std::string(kindTitle) + "» не показаны";
}

// --- The bytes of the file -------------------------------------------------------------------

std::string Utf16File()
{
    // The text says checking stopped, so it suits a caller that has already given up on the file.
    return "файл в кодировке UTF-16, а нужна кодовая страница 866 (DOS); дальше файл не проверялся";
}
std::string Utf8Mark() { return "файл начинается меткой UTF-8 (байты EF BB BF), а нужна кодовая страница 866 (DOS)"; }
std::string LineInUtf8() { return "строка в кодировке UTF-8, а нужна кодовая страница 866 (DOS)"; }
std::string LineIn1251() { return "строка в кодировке 1251 (Windows), а нужна кодовая страница 866 (DOS)"; }

std::string LoneLineFeed()
{
    return "перевод строки (LF) без CR внутри строки: фонд прочтёт две строки как одну; нужен конец строки CR LF";
}

std::string CrWithoutLf() { return "строка кончается CR без LF, а нужен конец строки CR LF"; }
std::string NoLastLineEnd() { return "последняя строка без конца строки CR LF"; }

std::string AfterByte26(long long after)
{
    // The count is of the bytes left unread after byte 26, with "байт"/"байта"/"байт" as the
    // plural forms.
    return "байт 26 (конец текста) внутри файла: ещё " + CountedNoun(after, "байт", "байта", "байт")
        + " после него не будут прочитаны; байт 26 может стоять только в самом конце";
}

// most is the byte limit of a line, written as a bare number.
std::string LineTooLong(long long most) { return "строка длиннее " + to_string(most) + " байт: это не строка пачки"; }

// --- The form of a field ---------------------------------------------------------------------

std::string FormOf(const std::string& shown, const std::string& expected) { return shown + " — " + expected; }
// Texts from here to FieldNameOf are field-form problems that are placed after a field's name or
// shown value.
std::string NeedQuotedText() { return "нужен текст в кавычках"; }
std::string RequiredEmpty() { return "пусто, а значение обязательно"; }

std::string AllowedOnly(const std::string& list, bool one, bool optional)
{
    // one switches between "only X" and "one of: list", and optional adds "or empty". Example:
    // AllowedOnly("«А», «Б»", false, true) gives "допустимо одно из: «А», «Б» или пусто".
    return std::string("допустимо ") + (one ? "только " : "одно из: ") + list + (optional ? " или пусто" : "");
}

std::string TextTooLong(int most, std::size_t length)
{
    // The limit uses genitive forms because it follows "не длиннее". The actual length is a bare
    // number from std::size_t.
    return "не длиннее " + CountedNoun(most, "знака", "знаков", "знаков") + ", а здесь " + to_string(length);
}

std::string NeedDateEmpty() { return "пусто, а нужна дата «ДД.ММ.ГГГГ»"; }
std::string NoSuchDate() { return "такой даты нет"; }
std::string NeedDate() { return "нужна дата «ДД.ММ.ГГГГ» в кавычках"; }
std::string NeedNumberEmpty() { return "пусто, а нужно целое число"; }

std::string NeedNumber(bool quoted)
{
    // quoted explains that the number was given in quotes, which this form does not allow.
    return quoted ? "нужно целое число без кавычек, а оно в кавычках" : "нужно целое число без кавычек";
}

// Genitive forms again, following "не больше".
std::string TooManyDigits(int most) { return "не больше " + CountedNoun(most, "цифры", "цифр", "цифр"); }
std::string AlwaysValue(const std::string& list) { return "здесь всегда " + list; }
std::string NeedAmountEmpty() { return "пусто, а нужна сумма вида 1234.56"; }

std::string NeedAmount(bool quoted)
{
    // A quoted amount gets an extra lead-in. The format note (up to 15 rouble digits, a point, two
    // kopeck digits) is always included.
    return std::string(quoted ? "сумма в кавычках, а " : "")
        + "нужна сумма вида 1234.56 без кавычек (до 15 цифр рублей, точка, две цифры копеек)";
}

std::string RequisiteMissing(const std::string& shown) { return shown + " — реквизит не задан"; }
std::string InsuranceNumberEmpty() { return "пусто, а страховой номер обязателен"; }

std::string InsuranceNumberShape(const std::string& shown)
{
    return shown + " — нужен страховой номер вида «123-456-789 01» в кавычках";
}

std::string FieldNameOf(int number, const std::string& meaning)
{
    // Produces the "поле N (meaning)" shape that the header describes as `field`.
    return "поле " + to_string(number) + " (" + meaning + ")";
}

// --- The head --------------------------------------------------------------------------------

std::string TooFewLines(long long lines)
{
    // A pack head is exactly four lines, named in the text, so a file with fewer is reported with
    // its own line count.
    return "в файле " + CountedNoun(lines, "строка", "строки", "строк")
        + ", а заголовок пачки — это 4 строки: ЗГЛВ, РБТД, ПАЧК, ТИПД";
}

std::string NoHeader(const std::string& shownKind)
{
    return "строка 1: " + shownKind + ", а нужен заголовок «ЗГЛВ»; дальше файл не проверялся";
}

std::string UnknownVersion(const std::string& field, const std::string& shown)
{
    // Names the versions the checker takes (04.00, 03.xx, 02.xx). The text says the file was not
    // checked further.
    return field + ": " + shown + " — проверяются версии 04.00, 03.xx и 02.xx; дальше файл не проверялся";
}

std::string WrongHeadLine(long long number, const std::string& shownKind, const std::string& needed)
{
    // number is the line's place in the head, from 1 to 4.
    return "строка " + to_string(number) + " заголовка: " + shownKind + ", а нужна строка " + Quoted(needed);
}

std::string WrittenZeroFor(const std::string& field, long long value, const std::string& packKind)
{
    // Tells the user that for this pack kind the field is written as 0, and gives the value found.
    return field + ": " + to_string(value) + ", а для пачки " + Quoted(packKind) + " здесь пишут 0";
}

std::string PackOfAnotherKind(const std::string& field, const std::string& named, const std::string& actual,
                              long long firstRecordLine)
{
    // Says the pack was checked as the kind its records actually have, and points to the first
    // record's line.
    return field + ": " + Quoted(named) + ", а записи пачки — " + Quoted(actual) + " (первая в строке "
        + to_string(firstRecordLine) + "); пачка проверена как пачка " + Quoted(actual);
}

std::string NeedYear(const std::string& field, long long year)
{
    // The year range 1990–2099 appears only in the text here. The check itself is done by the
    // caller.
    return field + ": " + to_string(year) + " — нужен год от 1990 до 2099";
}

// --- Where a line stands ---------------------------------------------------------------------

std::string EmptyLine() { return "пустая строка внутри пачки"; }

std::string SecondPack()
{
    // Only the first pack of a file is checked. The text says the second was skipped.
    return "второй заголовок «ЗГЛВ»: в файле вторая пачка, а фонд принимает одну пачку в файле; вторая пачка не "
           "проверялась";
}

std::string RecordOfOtherKind(const std::string& shownKind, const std::string& packKind)
{
    return "запись " + shownKind + " в пачке " + Quoted(packKind) + " (строка 4 называет вид документов пачки)";
}

std::string LineOfOtherPack(const std::string& shownKind, const std::string& packKind)
{
    return "строка вида " + shownKind + " не относится к пачке " + Quoted(packKind);
}

std::string LineBeforeFirstRecord(const std::string& lineName)
{
    // Used for a line that belongs under a record but comes before any record in the pack.
    return "строка " + Quoted(lineName) + " до первой записи пачки: она должна стоять под своей записью";
}

std::string LineNotUnder(const std::string& lineName, const std::string& recordName)
{
    return "строка " + Quoted(lineName) + " не бывает под записью " + Quoted(recordName);
}

std::string EarningsAfterWork()
{
    // Earnings lines (НЧСЛ) of a record come before its work lines. WorkLine and SubLine set
    // AfterWork, which marks the point after which this applies.
    return "строка «НЧСЛ» после строк стажа: строки НЧСЛ записи стоят перед её строками стажа";
}

// --- A line's fields -------------------------------------------------------------------------

std::string WrongFieldCount(const std::string& lineName, std::string_view version, int count, int needed)
{
    // An empty lineName stands for a preferential sub-line, which has no kind name of its own.
    const std::string what = lineName.empty() ? "льготная строка" : "строка " + Quoted(lineName);
    // A surplus of fields adds a hint about a comma inside text or an amount. Example: count 18
    // with 17 needed gets the hint; 16 does not.
    return what + " формата " + std::string(version) + ": полей " + to_string(count) + ", а нужно " + to_string(needed)
        + (count > needed ? " (возможно, запятая внутри текста или суммы)" : "");
}

std::string ControlByteInField(const std::string& shown, unsigned byte)
{
    // The byte is written in decimal.
    return shown + " — управляющий байт " + to_string(byte) + ": такой знак недопустим в файле";
}

std::string FieldInUtf8(const std::string& shown, const std::string& decoded)
{
    // decoded is the field as the caller read it in UTF-8, shown next to the raw value.
    return shown + " — поле набрано в кодировке UTF-8 (это " + decoded
        + "), а нужна кодовая страница 866 (DOS): фонд не примет знаки псевдографики";
}

std::string FieldIn1251(const std::string& shown, const std::string& decoded)
{
    return shown + " — поле набрано в кодировке 1251 (Windows) (это " + decoded
        + "), а нужна кодовая страница 866 (DOS): фонд не примет знаки псевдографики";
}

std::string BoxDrawingInField(const std::string& shown)
{
    // The byte range 176–223 is written into the text, and the text suggests UTF-8 or 1251 as the
    // cause.
    return shown
        + " — знаки псевдографики (байты 176–223), недопустимые в файле: похоже, поле набрано в "
          "кодировке 1251 или UTF-8, а нужна кодовая страница 866 (DOS)";
}

std::string NameNotInCapitals(const std::string& field, const std::string& shown)
{
    return field + ": " + shown
        + " — латинские или строчные буквы; имена пишут заглавными русскими буквами (и пробел, дефис, апостроф, "
          "точка)";
}

std::string FieldProblemText(const std::string& field, const std::string& problem) { return field + ": " + problem; }

std::string WrongControlNumber(const std::string& field, const std::string& shown, std::string_view written,
                               int expected)
{
    // An expected value below 10 gets a leading zero so it has two digits like the written one.
    // Example: 7 is shown as "07".
    return field + ": " + shown + " — контрольное число " + std::string(written)
        + ", а по первым девяти цифрам должно быть " + (expected < 10 ? "0" : "") + to_string(expected);
}

std::string AllZeroInsuranceNumber(const std::string& field, const std::string& shown)
{
    // Used for an insurance number made only of zeros.
    return field + ": " + shown + " — номер из одних нулей не может быть верным";
}

std::string RequisiteDoubt(const std::string& field, const std::string& shown, const std::string& reason)
{
    return field + ": " + shown + " — " + reason;
}

std::string UnusualRegistrationNumber(const std::string& field, const std::string& shown)
{
    // The text names 3-3-6 digits as the usual form, with an example.
    return field + ": " + shown + " — обычно пишут 3-3-6 цифр, «060-055-023456»";
}

// --- Records ---------------------------------------------------------------------------------

std::string DocumentOutOfOrder(const std::string& field, long long written, long long needed)
{
    // needed is the next number in the pack's 1, 2, 3 … sequence.
    return field + ": " + to_string(written) + ", а по порядку нужен " + to_string(needed)
        + " (документы пачки нумеруются 1, 2, 3 … без повторов)";
}

std::string NoName(int surnameField, int firstNameField)
{
    // Takes the two field numbers, not FieldName texts, because the message names both fields at
    // once.
    return "поля " + to_string(surnameField) + " и " + to_string(firstNameField)
        + " (фамилия и имя) пусты: нужно хотя бы одно из них";
}

std::string InsuredAgain(const std::string& field, const std::string& shown)
{
    // Says the insured person was already listed above in this pack.
    return field + ": " + shown + " уже встречался выше в этой пачке";
}

std::string YearDiffersFromPack(const std::string& field, long long year, long long packLine, long long packYear)
{
    // packLine points at the ПАЧК line whose data year differs.
    return field + ": " + to_string(year) + ", а в строке " + to_string(packLine) + " (ПАЧК) год данных "
        + to_string(packYear);
}

std::string PeriodDiffersFromPack(const std::string& field, long long code, long long year, long long packLine,
                                  long long packCode, long long packYear)
{
    // Like YearDiffersFromPack, but compares a period code together with the year.
    return field + ": код " + to_string(code) + ", год " + to_string(year) + ", а в строке " + to_string(packLine)
        + " (ПАЧК): код " + to_string(packCode) + ", год " + to_string(packYear);
}

std::string StartAfterEnd(const std::string& field, const std::string& start, const std::string& end)
{
    // WorkPeriod passes its dates already formatted with FormatDate.
    return field + ": " + start + " — позже конца периода " + end;
}

// --- Months ----------------------------------------------------------------------------------

std::string MonthOutOfRange(const std::string& field, long long month)
{
    // Used for a month outside 1–12.
    return field + ": " + to_string(month) + " — нужен месяц от 1 до 12";
}

std::string MonthAgain(const std::string& field, int month)
{
    // Says the month already came under this record.
    return field + ": месяц " + to_string(month) + " уже был под этой записью";
}

std::string MonthOutOfOrder(const std::string& field, int month, int last)
{
    // Months must rise, and last is the month before this one.
    return field + ": месяц " + to_string(month) + " после месяца " + to_string(last) + " — месяцы идут по возрастанию";
}

std::string MonthOutsidePeriod(const std::string& field, int month, int first, int last)
{
    // first and last give the record's reporting period in months.
    return field + ": месяц " + to_string(month) + " вне отчётного периода записи (месяцы " + to_string(first) + "–"
        + to_string(last) + ")";
}

// --- Work lines ------------------------------------------------------------------------------

std::string Work0240Shape(long long lines)
{
    // Says the first such line is this one, that 02.40 has 16 fields and 04.00 has 17, and that it
    // is unknown whether the fund accepts them. WorkLine gathers the count and the first line for
    // it.
    return CountedNoun(lines, "строка", "строки", "строк")
        + " «СТАЖ» из 16 полей, как в формате 02.40 (эта — первая), а в 04.00 их 17: неизвестно, примет ли фонд "
          "такие строки";
}

// Work periods are numbered from 1.
std::string WorkNumberZero(const std::string& field) { return field + ": 0 — периоды стажа нумеруются с 1"; }

std::string WorkNumberOutOfOrder(const std::string& field, long long number, long long last)
{
    // Says period numbers must rise, and gives the number found and the one before it.
    return field + ": " + to_string(number) + " после " + to_string(last) + " — номера периодов идут по возрастанию";
}

std::string WorkOutsidePeriod(const std::string& field, const std::string& start, const std::string& end,
                              const std::string& periodStart, const std::string& periodEnd)
{
    // All four dates come already formatted from WorkPeriod.
    return field + ": период стажа " + start + "–" + end + " выходит за отчётный период записи " + periodStart + "–"
        + periodEnd;
}

std::string WorkOverlaps(const std::string& field, const std::string& start, const std::string& lastEnd)
{
    // lastEnd is the latest end among the record's earlier periods, not only the one just before.
    return field + ": " + start + " — период пересекается с предыдущим, который идёт до " + lastEnd;
}

std::string TooManyMonthLines(bool summary, long long most)
{
    // summary picks ОБЩС, otherwise НЧСЛ. The same kind name is used both for the line and for the
    // limit.
    const std::string kind = summary ? "ОБЩС" : "НЧСЛ";
    return "строка «" + kind + "» сверх " + to_string(most) + ": под записью не больше "
        + CountedNoun(most, "строки", "строк", "строк") + " " + kind + ", по одной на месяц";
}

std::string TooManySubLines(const std::string& field, long long count, long long most)
{
    // count is the declared number before WorkLine caps it, and most is kMaxSubLines.
    return field + ": " + to_string(count) + " — не больше " + to_string(most);
}

// --- Counts and sums -------------------------------------------------------------------------

std::string_view SubLinesAfter() { return "льготных строк за ней"; }
// Like the other views here, these point at string literals, which live for the whole program, so
// callers may keep them.
std::string_view EarningsUnder() { return "строк НЧСЛ под записью"; }
std::string_view WorkUnder() { return "строк стажа под записью"; }
std::string_view MonthTotalsUnder() { return "строк ОБЩС под записью"; }
// Returns std::string rather than a view because the pack kind is joined in at run time.
std::string RecordsInPack(const std::string& packKind) { return "записей " + Quoted(packKind) + " в пачке"; }
std::string_view SumOfMonthTotals() { return "сумма по строкам ОБЩС"; }
std::string_view SumOfEarnings() { return "сумма по строкам НЧСЛ записи"; }
std::string_view SumOfRecords() { return "сумма по записям пачки"; }

std::string CountDiffers(const std::string& field, long long declared, std::string_view what, long long seen)
{
    // what is one of the phrases above. Example: CountDiffers(field, 3, SubLinesAfter(), 2) reads
    // "…: 3, а льготных строк за ней 2".
    return field + ": " + to_string(declared) + ", а " + std::string(what) + " " + to_string(seen);
}

std::string SumDiffers(const std::string& field, const std::string& written, std::string_view what,
                       const std::string& sum, const std::string& difference, bool withinRouble)
{
    // The amounts come already formatted from the caller. withinRouble adds the note that the fund
    // allows a gap of up to a rouble.
    return field + ": " + written + ", а " + std::string(what) + " " + sum + " (расхождение " + difference + ")"
        + (withinRouble ? "; фонд допускает расхождение до рубля" : "");
}

}  // namespace tovrin::record_check::record_check_messages
