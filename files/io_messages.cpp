/*
 * Turns the files layer's failures into Russian text for the user. SystemErrorText and
 * FileKindName put an errno value or a file mode into words. IoFailure joins such words, an action
 * phrase and a quoted path into the one line an IoError carries. The reasons and whole messages
 * serve refusals that no errno describes, and the action phrases fill IoFailure's action slot. No
 * function keeps state, so call order does not matter.
 */
#include "files/io_messages.h"

#include <cerrno>
#include <sys/stat.h>

namespace tovrin {

namespace {

// One row of the table: an errno value and the words shown for it.
struct SystemError {
    int code;
    const char* text;
};

// strerror() follows the process locale, which the core never changes, so it would speak
// English (and under LANG=C it always does); the codes the programs can meet are said here.
// A table rather than a switch: some codes share a number (EAGAIN and EWOULDBLOCK).
constexpr SystemError kSystemErrors[] = {
    {ENOENT, "нет такого файла или папки"},
    {EACCES, "нет прав доступа"},
    {EPERM, "нет прав доступа"},
    {EEXIST, "файл с таким именем уже существует"},
    {ENOSPC, "на диске нет свободного места"},
    {EDQUOT, "исчерпана дисковая квота"},
    {EROFS, "файловая система только для чтения"},
    {EISDIR, "это папка, а не файл"},
    {ENOTDIR, "часть пути не является папкой"},
    {ENOTEMPTY, "папка не пуста"},
    {EFBIG, "файл слишком велик"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {ELOOP, "слишком много уровней символических ссылок"},
    {EIO, "сбой чтения или записи на устройстве"},
    {EXDEV, "файлы находятся в разных файловых системах"},
    {EMLINK, "слишком много ссылок на файл"},
    {EBUSY, "файл или устройство занято"},
    {ETXTBSY, "файл занят: это выполняющаяся программа"},
    {EAGAIN, "ресурс временно недоступен"},
    {EINTR, "операция прервана сигналом"},
    {EBADF, "недопустимый дескриптор файла"},
    {EINVAL, "недопустимая операция или аргумент"},
    {ENOMEM, "недостаточно памяти"},
    {EMFILE, "программа открыла слишком много файлов"},
    {ENFILE, "в системе открыто слишком много файлов"},
    {ENXIO, "нет такого устройства или адреса"},
    {ENODEV, "нет такого устройства"},
    {ENOMEDIUM, "в устройстве нет носителя"},
    {ENOTTY, "операция не подходит для этого устройства"},
    {ESPIPE, "по каналу или сокету нельзя перемещаться"},
    {EPIPE, "канал закрыт с другой стороны"},
    {EOVERFLOW, "значение слишком велико для этой операции"},
    {ENOTSUP, "операция не поддерживается"},
    {ENOSYS, "функция не поддерживается системой"},
    {ENODATA, "нет таких данных (атрибута)"},
    {ENOLCK, "нет свободных блокировок"},
    {EDEADLK, "блокировка привела бы к взаимной блокировке"},
    {ESTALE, "устаревшая ссылка на файл сетевой файловой системы"},
    {ENOTCONN, "нет связи с файловой системой (сетевой диск отключён)"},
    {ETIMEDOUT, "истекло время ожидания"},
    {EUCLEAN, "файловая система повреждена и требует проверки"},
    {ENOEXEC, "файл не является исполняемой программой"},
    {E2BIG, "слишком длинный список аргументов"},
    {ECHILD, "нет дочернего процесса"},
    {ESRCH, "нет такого процесса"},
    {EFAULT, "недопустимый адрес в памяти"},
    {EILSEQ, "недопустимая последовательность байтов"},
    {ERANGE, "результат вне допустимого диапазона"},
};

}  // namespace

std::string SystemErrorText(int code)
{
    // A linear scan, run only when a message is built; the first row with the code wins, so a row
    // added for a code equal to one already listed is never reached.
    for (const SystemError& error : kSystemErrors) {
        if (error.code == code)
            return error.text;
    }
    // A code missing from the table, say 9999, is named by its number after fixed words, so the
    // message still identifies it.
    return "системная ошибка с кодом " + std::to_string(code);
}

std::string FileKindName(mode_t mode)
{
    // Kinds are tested in turn; a regular file has no test and, like any mode that none of them
    // matches, gets the last text. S_ISLNK holds only for a mode read without following links.
    if (S_ISFIFO(mode))
        return "канал";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "устройство";
    if (S_ISDIR(mode))
        return "папка";
    if (S_ISSOCK(mode))
        return "сокет";
    if (S_ISLNK(mode))
        return "символическая ссылка";
    return "файл неизвестного типа";
}

namespace io_messages {

// For ENOENT on "/d/a.dbf" while opening for reading this gives: Ошибка ввода-вывода N (нет такого
// файла или папки): открытие файла для чтения "/d/a.dbf", with N the number of ENOENT.
std::string IoFailure(int code, const std::string& path, const std::string& action)
{
    return "Ошибка ввода-вывода " + std::to_string(code) + " (" + SystemErrorText(code) + "): " + action + " \"" + path
        + "\"";
}

// Same layout, with the caller's reason in the parentheses in place of a number and its words:
// NotRegularFile for a FIFO gives "(не обычный файл: канал)".
std::string IoFailure(const std::string& reason, const std::string& path, const std::string& action)
{
    return "Ошибка ввода-вывода (" + reason + "): " + action + " \"" + path + "\"";
}

// A reason, not a whole message: it carries no path, which IoFailure adds.
std::string NotRegularFile(const std::string& kindName) { return "не обычный файл: " + kindName; }

// Refuses the file by where it lies, not by what it holds; the text names the folder and points
// the user to another one.
std::string InSharedFolder(const std::string& folder)
{
    return "файл в общей папке " + folder
        + ", куда может писать любой пользователь: такой файл мог оставить или прочесть другой "
          "пользователь, и программа не пишет в него данные; укажите другую папку";
}

// The owner is shown only by its numeric uid; no user name is looked up.
std::string ForeignFile(unsigned long long owner)
{
    return "файл принадлежит другому пользователю (uid " + std::to_string(owner)
        + "): программа не пишет в чужие файлы; удалите его или укажите другую папку";
}

// A whole message with its own path and line number. The hint about missing CR bytes matches a
// reader that ends lines only at CR, so a file ended by LF alone reads as one long line.
std::string LineTooLong(const std::string& path, long long line, std::size_t limit)
{
    return "Файл " + path + ", строка " + std::to_string(line) + ": строка длиннее " + std::to_string(limit)
        + " байт; такую строку программа не обрабатывает "
          "(в файле ИС строки много короче; возможно, это не файл ИС или в нём "
          "нет символов CR в концах строк).";
}

std::string TemporaryIsLink(const std::string& path)
{
    return "Временный файл " + path
        + " является символической ссылкой: перевод остановлен, "
          "чтобы не перезаписать файл, на который она указывает. Удалите ссылку.";
}

std::string TemporaryInSharedFolder(const std::string& path, const std::string& folder, bool folderIsLink)
{
    // Single quotes let the folder be pasted into the shell commands below even when its name
    // holds spaces.
    const std::string quoted = "'" + folder + "'";
    const std::string problem = "Временный файл " + path + " лежит в общей папке " + folder
        + ", куда может писать любой пользователь: его мог бы оставить или прочесть другой пользователь, "
          "и программа не пишет в него данные. Другую папку для временных файлов выбрать нельзя: ";
    // The advice depends on `folderIsLink`. For a folder /tmp/w that is not a link, it ends "chmod
    // 700 '/tmp/w'". For a link, it says to remove the link and make a folder of one's own with
    // mode 700 in its place.
    const std::string remedy = folderIsLink
        ? folder + " - символическая ссылка на общую папку; замените её своей папкой: rm " + quoted
            + " && mkdir -m 700 " + quoted
        : "закройте папку для других пользователей командой chmod 700 " + quoted;
    return problem + remedy + " (если папка не ваша, попросите об этом администратора).";
}

// Action phrases: each fills the slot between the colon and the quoted path in IoFailure, so each
// is a phrase with no path of its own.
std::string CreatingFolder() { return "создание папки"; }
std::string OpeningForReading() { return "открытие файла для чтения"; }
std::string OpeningForWriting() { return "открытие файла для записи"; }
std::string ReadingProperties() { return "чтение свойств файла"; }
std::string Reading() { return "чтение файла"; }
std::string ReadingClosed() { return "чтение закрытого файла"; }
std::string Closing() { return "закрытие файла"; }
std::string WritingIntoFolder() { return "запись в файл, который является папкой"; }
std::string WritingReadOnly() { return "запись в файл только для чтения"; }
std::string Writing() { return "запись в файл"; }
std::string WritingClosed() { return "запись в закрытый файл"; }
std::string WritingFile() { return "запись файла"; }
std::string TargetExists() { return "запись файла: он уже существует, а перезапись не разрешена"; }
std::string Creating() { return "создание файла"; }
std::string CreatingTemporary() { return "создание временного файла"; }
std::string LockingTemporary() { return "блокировка временного файла"; }
std::string OpeningTemporary() { return "открытие временного файла"; }
std::string ReadingTemporaryProperties() { return "чтение свойств временного файла"; }
std::string ReplacingLinkedTemporary() { return "замена временного файла с другими жёсткими ссылками"; }
std::string Replacing() { return "замена файла"; }
std::string ReplacingLinkedFile() { return "замена файла с другими жёсткими ссылками"; }
// Names the source itself, since IoFailure quotes only one path.
std::string CopyingFrom(const std::string& sourcePath) { return "копирование в файл из " + sourcePath; }
std::string SettingOwner() { return "установка владельца файла"; }
std::string SettingMode() { return "установка прав доступа"; }
std::string ReadingAttributes() { return "чтение расширенных атрибутов файла"; }
std::string ReadingAttribute(const std::string& name) { return "чтение расширенного атрибута " + name; }
// Like ReadingAttribute, carries the attribute's name, so a failure tells which one it was.
std::string CarryingAttribute(const std::string& name)
{
    return "перенос расширенного атрибута " + name + " на новый файл";
}
std::string FinishingClosed() { return "завершение записи закрытого файла"; }
std::string Truncating() { return "усечение файла до записанной длины"; }
std::string SettingTime() { return "установка времени изменения"; }
std::string Syncing() { return "сброс файла на диск"; }

// FolderSyncError builds this same text itself rather than calling here, so the two agree only
// while they are edited together.
std::string SyncingFolder(const std::string& writtenPath)
{
    return "синхронизация папки после записи файла " + writtenPath
        + " (файл уже записан на место прежнего; не подтверждено лишь сохранение папки на диске)";
}

}  // namespace io_messages
}  // namespace tovrin
