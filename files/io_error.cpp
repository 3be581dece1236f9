#include "files/io_error.h"

#include <cerrno>

namespace tovrin {

namespace {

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

std::string Describe(int code, const std::string& path, const std::string& action)
{
    return "Ошибка ввода-вывода " + std::to_string(code) + " (" + SystemErrorText(code) + "): " + action + " \"" + path
        + "\"";
}

std::string Describe(const std::string& reason, const std::string& path, const std::string& action)
{
    return "Ошибка ввода-вывода (" + reason + "): " + action + " \"" + path + "\"";
}

}  // namespace

std::string SystemErrorText(int code)
{
    for (const SystemError& error : kSystemErrors) {
        if (error.code == code)
            return error.text;
    }
    return "системная ошибка с кодом " + std::to_string(code);
}

IoError::IoError(int code, std::string path, const std::string& action)
    : std::runtime_error(Describe(code, path, action)), code_(code), path_(std::move(path))
{
}

IoError::IoError(int code, std::string path, const std::string& action, const std::string& reason)
    : std::runtime_error(Describe(reason, path, action)), code_(code), path_(std::move(path))
{
}

void ThrowIoError(const std::string& path, const std::string& action) { throw IoError(errno, path, action); }

}  // namespace tovrin
