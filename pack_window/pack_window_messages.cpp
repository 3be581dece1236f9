/*
 * Russian texts for the pack window and for opening it: titles, buttons, file filters, prompts and
 * results, each a function returning a QString into which arg puts the file name, path or count.
 */
#include "pack_window/pack_window_messages.h"

#include "record_text/russian_plural.h"

namespace tovrin::pack_window_messages {

QString WindowTitle(const QString& fileName)
{
    return QStringLiteral("%1 — Просмотр и проверка файла ИС").arg(fileName);
}

QString ChooseFileTitle() { return QStringLiteral("Просмотр и проверка файла ИС: выберите файл"); }

// One filter for every name: a record file may be called anything.
QString RecordFileFilter() { return QStringLiteral("Все файлы (*)"); }

QString Reading(const QString& fileName) { return QStringLiteral("Чтение и проверка файла %1…").arg(fileName); }

QString Stop() { return QStringLiteral("Остановить"); }

QString NotRead(const QString& path) { return QStringLiteral("Файл %1 не прочитан").arg(path); }

QString SearchHint() { return QStringLiteral("Поиск по фамилии, имени или страховому номеру"); }

QString ExportButton() { return QStringLiteral("Сохранить таблицу в CSV…"); }

QString CloseButton() { return QStringLiteral("Закрыть"); }

QString ExportTitle() { return QStringLiteral("Сохранить таблицу в CSV"); }

// Two filters, split by QFileDialog at ;;, the CSV one first and so chosen by default.
QString CsvFilter() { return QStringLiteral("Таблицы CSV (*.csv);;Все файлы (*)"); }

QString OverwriteQuestion(const QString& path) { return QStringLiteral("Файл %1 уже есть. Заменить его?").arg(path); }

// CountedNoun picks among the three forms given, as in 1 строка, 3 строки, 5 строк.
QString Exported(const QString& path, long long rows)
{
    return QStringLiteral("Таблица сохранена в файл %1: %2.")
        .arg(path, QString::fromStdString(CountedNoun(rows, "строка", "строки", "строк")));
}

QString NotExported(const QString& path) { return QStringLiteral("Таблица не сохранена в файл %1").arg(path); }

QString AppearedMeanwhile(const QString& path)
{
    return QStringLiteral("Файл %1 появился, пока таблица записывалась, и не заменён").arg(path);
}

QString NoPerson() { return QStringLiteral("Выберите строку таблицы, чтобы увидеть её месяцы и периоды стажа."); }

// line goes in after the name as the line number in the file.
QString PersonTitle(const QString& name, long long line)
{
    return QStringLiteral("%1 (строка %2 файла)").arg(name).arg(line);
}

QString HeadFindings() { return QStringLiteral("заголовок пачки"); }

}  // namespace tovrin::pack_window_messages
