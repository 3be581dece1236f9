#pragma once

#include <QString>

class QWidget;

namespace tovrin {

// The open-file dialog for an existing file: the chosen file's full path, or the empty text
// when cancelled. `start` is a folder or a file to preselect.
QString AskExistingFile(QWidget* parent, const QString& title, const QString& start, const QString& filter);

// The folder dialog: the chosen folder, or the empty text when cancelled.
QString AskExistingFolder(QWidget* parent, const QString& title, const QString& start);

}  // namespace tovrin
