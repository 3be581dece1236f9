#pragma once

#include <QString>

// Texts of the result windows that ask before a file is replaced or say where it went.
namespace tovrin::results_messages {

QString OverwriteQuestion(const QString& path);
QString CheckListSaved(const QString& path);
// The fund's checker cannot be given the file's name (`path` as shown): the own check runs.
QString CheckerCannotOpen(const QString& path);

}  // namespace tovrin::results_messages
