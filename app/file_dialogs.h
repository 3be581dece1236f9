#pragma once

#include <QString>

#include <string>

class QWidget;

namespace tovrin {

// Paths go in and out as bytes, so that names that are not UTF-8 survive.

// The open-file dialog for an existing file: the chosen file's full path, or the empty text
// when cancelled. `start` is a folder or a file to preselect.
std::string AskExistingFile(QWidget* parent, const QString& title, const std::string& start, const QString& filter);

// The folder dialog: the chosen folder, or the empty text when cancelled.
std::string AskExistingFolder(QWidget* parent, const QString& title, const std::string& start);

}  // namespace tovrin
