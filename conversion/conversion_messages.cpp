/*
 * Builds the UTF-8 sentences the conversion shows the user from paths, counts and source values.
 * Counts go through CountedNoun with the three Russian forms, and code page 866 values go through
 * ShownField or Cp866ToUtf8. Several refusals end with the shared kSaveIn866 request. Some texts
 * are fragments: they start in lower case or fill a slot, and callers join them after "Файл " and
 * a name or inside another sentence.
 */
#include "conversion/conversion_messages.h"

#include "conversion/warning_report.h"
#include "record_text/record_format.h"
#include "record_text/russian_plural.h"
#include "record_text/shown_field.h"
#include "record_text/text_encoding.h"

namespace tovrin {

namespace {

namespace format = record_format;

// "Файл PATH, строка N, поле K: ", before what is wrong there.
std::string FieldPlaceText(const std::string& path, long long line, int field)
{
    // Ends in a colon and a space so that the flaw can follow directly, as the amount texts do.
    return "Файл " + path + ", строка " + std::to_string(line) + ", поле " + std::to_string(field) + ": ";
}

// Joins the accepted kinds with Russian separators. For three kinds A, B and C, the index gives
// "", then ", ", then " и ", so the result is A, B и C, each quoted. Two kinds give A и B, and one
// kind gives A alone.
std::string AcceptedKindsText()
{
    std::string text;
    const std::size_t count = std::size(format::kAcceptedPackKinds);
    for (std::size_t i = 0; i < count; ++i)
        text += std::string(i == 0               ? ""
                                : i + 1 == count ? " и "
                                                 : ", ")
            + format::Quoted(format::kAcceptedPackKinds[i]);
    return text;
}

// The leading space lets it follow a sentence's final period directly.
const std::string kSaveIn866 = " Сохраните данные в кодировке 866 и выберите файл снова.";

}  // namespace

std::string NotARecordFileText(const std::string& path)
{
    return "Файл " + path + " не выбран или не является файлом ИС.";
}

std::string WarningsForbiddenText(const std::string& path, long long warningCount)
{
    // WarningCountText supplies the whole count phrase, including its noun.
    return "Файл " + path + " не переведён: при переводе " + WarningCountText(warningCount)
        + ", а предупреждения запрещены.";
}

std::string ConversionStoppedText(const std::string& path)
{
    return "Перевод файла " + path + " остановлен: новый файл не записан, прежний (если был) не тронут.";
}

std::string RefusedByCheckText(const std::string& path, long long errorCount)
{
    // CountedNoun chooses among the one, few and many forms of "ошибка" by errorCount.
    return "Файл " + path
        + " не переведён: фонд не примет новый файл (проверка: " + CountedNoun(errorCount, "ошибка", "ошибки", "ошибок")
        + "), а такие файлы запрещены: на место назначения ничего не записано.";
}

std::string UnsupportedVersionText(const std::string& path, const std::string& version, const std::string& startReason)
{
    // A non-empty startReason says why the version reads oddly (a mark, a shifted header), so it
    // leads and the version is only shown. Otherwise the version itself is at fault, and the
    // supported ones are listed.
    if (!startReason.empty())
        return "Файл " + path + " " + startReason + " Версия формата читается в нём как " + ShownField(version) + ".";
    return "Версия формата «" + Cp866ToUtf8(version) + "» файла " + path
        + " не поддерживается: ожидались версии 02, 03 или 04.";
}

std::string SourceIsTemporaryText(const std::string& path)
{
    return "Исходный файл " + path + " совпадает с временным файлом программы; выберите другой файл.";
}

std::string ProgramFolderBusyText(const std::string& programDir)
{
    return "Папка программы " + programDir + " занята другим переводом; повторите перевод, когда он закончится.";
}

std::string UnknownFailureText() { return "Неизвестная ошибка."; }

std::string DataIn0400Text() { return "Данные в формате 04.00!"; }

std::string RequisiteBreaksLineText(const std::string& name, const std::string& shown, const std::string& origin,
                                    const std::string& flaw)
{
    // origin fills the slot after the quoted value, taken from the fragments below: TypedNowText
    // and the others, or FromTableText.
    return name + " «" + shown + "» " + origin + " содержит " + flaw
        + ": строка 2 нового файла получила бы другое число полей или строк. Исправьте реквизит.";
}

// The origin fragments start in lower case because they continue RequisiteBreaksLineText
// mid-sentence.
std::string TypedNowText() { return "введён вручную"; }

std::string TypedBeforeText() { return "введён ранее; окно «Заполните реквизиты» в этот раз закрыто без OK"; }

std::string NotTypedText() { return "не введён: окно «Заполните реквизиты» закрыто без OK"; }

std::string FromDialogText() { return "из окна «Заполните реквизиты»"; }

std::string FromTableText(const std::string& path) { return "из таблицы " + path; }

std::string TooShortText(long long lines)
{
    // Zero lines gets its own sentence instead of a count of zero. Both cases end with the same
    // list of the four head lines.
    return (lines == 0 ? std::string("Файл пуст, а в файле ИС не меньше четырёх строк")
                       : "В файле всего " + CountedNoun(lines, "строка", "строки", "строк")
                    + ", а в файле ИС их не меньше четырёх")
        + ": заголовок, страхователь, опись и пачка.";
}

std::string KindRefusedText(const std::string& kind866)
{
    // format::kPackLine is the line that holds the kind, so the message names it by number.
    const std::string line = "В строке " + std::to_string(format::kPackLine);
    // An empty field 2 is called missing rather than shown as an empty value.
    return (kind866.empty() ? line + " нет вида файла (поле 2 пусто)"
                            : line + " вид файла (поле 2) — " + ShownField(kind866))
        + ", а принимаются только " + AcceptedKindsText() + ".";
}

std::string NoWorkRecordText(const std::string& version)
{
    // The first line searched is derived as format::kHeadLines + 2, so it follows the head's size.
    return "В файле нет ни одной строки стажа (\"СТАЖ\"), начиная со строки " + std::to_string(format::kHeadLines + 2)
        + ", а без неё принимается только файл версии " + std::string(format::kTargetVersion)
        + " или сводный файл; версия этого файла — " + ShownField(version)
        + ". Программы выгрузки записывают такой файл, когда ни у одного человека в пачке нет записи о стаже.";
}

std::string LfLineEndsText(long long fromLine)
{
    const std::string number = std::to_string(fromLine);
    // A fromLine of 1 or less means the whole file, so no line number is named at either place.
    // With 7, the text reads "начиная со строки 7," and later "одну строку 7".
    return (fromLine <= 1 ? std::string("Строки файла") : "Строки файла, начиная со строки " + number + ",")
        + " записаны в формате Linux: они заканчиваются только символом перевода строки (LF), а строки файла ИС — "
          "парой символов возврата каретки и перевода строки (CR LF). Поэтому программа читает их все как одну "
          "строку"
        + (fromLine <= 1 ? std::string() : " " + number)
        + ". Сохраните файл с концами строк CR LF (как в DOS и Windows) и выберите его снова. Подсказка: в Linux "
          "это делает команда unix2dos.";
}

std::string EndMarkBeforeWorkRecordsText(bool atLineStart, long long line, unsigned long long bytes)
{
    // atLineStart chooses "после строки" over "в строке". bytes is cast to long long for
    // CountedNoun.
    return std::string("Файл обрывается символом конца файла (код 26) ") + (atLineStart ? "после строки " : "в строке ")
        + std::to_string(line) + ": программа не читает того, что стоит за ним (ещё "
        + CountedNoun(static_cast<long long>(bytes), "байт", "байта", "байт")
        + "), а строки стажа (\"СТАЖ\") есть только там. Удалите этот символ из файла и выберите файл снова.";
}

std::string ForeignEncodingText(const std::string& encoding)
{
    // encoding is inserted as given, for example "UTF-8" or "Windows-1251".
    return "Текст файла похож на кодировку " + encoding + ", а файл ИС записывается в кодировке 866 (DOS)."
        + kSaveIn866;
}

std::string Utf16MarkText(const std::string& markBytes)
{
    // This and the next three texts start in lower case because they follow "Файл " and a name.
    // markBytes is shown as given, for example "FF FE".
    return "начинается с метки UTF-16 (байты " + markBytes
        + "): это текст в кодировке UTF-16 (Юникод), а не файл ИС в кодировке 866 (DOS)." + kSaveIn866;
}

std::string Utf8MarkText()
{
    return "начинается с метки UTF-8 (байты EF BB BF): это текст в кодировке UTF-8, а не файл ИС в кодировке 866 (DOS)."
        + kSaveIn866;
}

std::string LfBeforeHeaderText()
{
    return "начинается с символа перевода строки (LF) перед строкой заголовка, поэтому заголовок читается со сдвигом "
           "на один символ. Удалите этот символ в начале файла и выберите файл снова.";
}

std::string CrCrLfText()
{
    return "записан с концами строк CR CR LF (два возврата каретки и перевод строки) вместо пары CR LF, поэтому "
           "программа видит после каждой строки ещё одну, пустую. Так бывает, когда файл с концами строк CR LF ещё раз "
           "переводят в формат DOS. Замените CR CR LF на CR LF и выберите файл снова.";
}

std::string AmountNotANumberText(const std::string& path, long long line, int field, const std::string& shown)
{
    // shown is inserted as is, without quotes, so the caller's formatting is what the user reads.
    // The same holds for the total text below.
    return FieldPlaceText(path, line, field) + "сумма " + shown + " не является числом.";
}

std::string TotalOutOfRangeText(const std::string& path, long long line, int field, const std::string& shown)
{
    return FieldPlaceText(path, line, field) + "итог с суммой " + shown + " выходит за допустимые пределы.";
}

std::string CreatingTemporaryFolderText() { return "создание папки для временного файла"; }

std::string TypedRequisiteRefusedText(const std::string& name, const std::string& shown, const std::string& flaw)
{
    // Unlike RequisiteBreaksLineText, this text names no origin, since the value was just typed.
    return name + " «" + shown + "» содержит " + flaw
        + ": такое значение нельзя записать в строку 2 нового файла. Исправьте реквизит.";
}

}  // namespace tovrin
