#pragma once

#include <QString>

// The words of the pack window.
namespace tovrin::pack_window_messages {

QString WindowTitle(const QString& fileName);  // «NAME — Просмотр и проверка файла ИС»
QString ChooseFileTitle();   // «Просмотр и проверка файла ИС: выберите файл»
QString RecordFileFilter();  // every file: the name of a record file has no set form
QString Reading(const QString& fileName);  // «Чтение и проверка NAME…»
QString Stop();
QString NotRead(const QString& path);  // «Файл NAME не прочитан»
QString SearchHint();
QString ExportButton();
QString CloseButton();
QString ExportTitle();
QString CsvFilter();
QString OverwriteQuestion(const QString& path);
QString Exported(const QString& path, long long rows);
QString NotExported(const QString& path);
QString AppearedMeanwhile(const QString& path);
QString NoPerson();
QString PersonTitle(const QString& name, long long line);
QString HeadFindings();  // where findings on the head are listed

}  // namespace tovrin::pack_window_messages
