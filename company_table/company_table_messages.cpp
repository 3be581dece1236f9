/*
 * Builds the Russian texts of company-table errors. The outer functions (NotFound, NotRead,
 * Damaged and the like) make a whole sentence naming the table's path. The remaining functions
 * make only a reason or a description of the damage, which a caller then passes into NotRead or
 * Damaged. Text for a system error code comes from SystemErrorText, so these messages say it the
 * same way as the file layer does.
 */
#include "company_table/company_table_messages.h"

#include "files/io_messages.h"

#include <sys/stat.h>

namespace tovrin::company_table_messages {

namespace {
// What stands at the table's name instead of a file.
std::string NotAFileKind(mode_t mode)
{
    // Each file kind is tested in turn. When Fstat fails, the caller passes the zero-initialised
    // mode, which matches no test and falls through to the last text.
    if (S_ISDIR(mode))
        return "это папка";
    if (S_ISFIFO(mode))
        return "это именованный канал (FIFO)";
    if (S_ISSOCK(mode))
        return "это сокет";
    // Character and block devices share one text.
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "это устройство";
    return "её свойства не прочитаны";
}
}  // namespace

std::string NotFound(const std::string& path) { return "Таблица " + path + " не найдена"; }
std::string NotOpened(const std::string& path) { return "Таблицу " + path + " не удалось открыть"; }
// Appends the system error text after a colon, so the two overloads read alike up to that point.
std::string NotOpened(const std::string& path, int code) { return NotOpened(path) + ": " + SystemErrorText(code); }
std::string NotRead(const std::string& path, const std::string& reason)
{
    return "Таблицу " + path + " не удалось прочитать: " + reason;
}
std::string NotAFile(const std::string& path, mode_t mode)
{
    return "Таблица " + path + " не является файлом: " + NotAFileKind(mode);
}
// `firstByte` comes already formatted, e.g. "0x8B" from the layout parser's Hex.
std::string NotDbase(const std::string& path, const std::string& firstByte)
{
    return "Файл " + path + " не является таблицей dBASE (первый байт " + firstByte + ")";
}
std::string Damaged(const std::string& path, const std::string& what)
{
    return "Таблица " + path + " повреждена: " + what;
}
std::string NoSuchField(const std::string& path, const std::string& name)
{
    return "В таблице " + path + " нет поля " + name;
}

std::string ReadFailed(int code) { return SystemErrorText(code); }
std::string Shrank() { return "файл стал короче при чтении"; }
std::string HeaderReadIncompletely() { return "заголовок прочитан не полностью"; }
std::string HeaderAmbiguous() { return "заголовок понят неоднозначно"; }
std::string FirstRecordUnavailable() { return "первая запись недоступна"; }

std::string FirstRecordBadFlag() { return "первая запись начинается с недопустимого байта"; }
// `number` counts fields from 1 in header order.
std::string FieldWithoutName(std::size_t number) { return "поле № " + std::to_string(number) + " без имени"; }
std::string FieldWithBadName(std::size_t number)
{
    return "поле № " + std::to_string(number) + " с недопустимым именем";
}
std::string FieldOfUnknownType(const std::string& name, const std::string& type)
{
    return "поле " + name + " неизвестного типа " + type;
}
std::string FieldOfZeroWidth(const std::string& name) { return "поле " + name + " нулевой длины"; }
std::string ShorterThanHeader(std::uint64_t fileSize)
{
    return "файл (" + std::to_string(fileSize) + " байт) короче заголовка таблицы";
}
std::string HeaderLengthDisagrees(std::size_t headerLength, std::uint64_t fileSize)
{
    return "длина заголовка (" + std::to_string(headerLength) + ") не согласуется с размером файла ("
        + std::to_string(fileSize) + " байт)";
}
std::string DescriptorsNotEnded(std::size_t headerLength)
{
    return "описания полей не завершены в пределах заголовка (" + std::to_string(headerLength) + " байт)";
}
std::string DescriptorPastHeader(std::size_t number, std::size_t headerLength)
{
    return "описание поля № " + std::to_string(number) + " выходит за заголовок (" + std::to_string(headerLength)
        + " байт)";
}
std::string NoFields() { return "в таблице нет полей"; }
// `widths` excludes the deletion-flag byte; the parser compares 1 + widths with the record length,
// which is why the text says the flag is counted in.
std::string WidthsDisagree(std::uint64_t widths, std::size_t recordLength)
{
    return "длины полей (" + std::to_string(widths) + ") вместе с признаком удаления не совпадают с длиной записи ("
        + std::to_string(recordLength) + ")";
}
// `expected` is the header length plus recordCount × recordLength; e.g. a 97-byte header and 2
// records of 16 bytes expect 129 bytes, and the parser also accepts 130.
std::string SizeDisagrees(std::uint32_t recordCount, std::size_t recordLength, std::uint64_t expected,
                          std::uint64_t fileSize)
{
    return "по заголовку в ней " + std::to_string(recordCount) + " записей по " + std::to_string(recordLength)
        + " байт (всего " + std::to_string(expected) + " байт с заголовком), а размер файла " + std::to_string(fileSize)
        + " байт";
}

}  // namespace tovrin::company_table_messages
