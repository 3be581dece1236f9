/*
 * Hands browsing to an injected dialog function, keeps the chosen path as bytes and shows it
 * decoded in the box.
 */
#include "app/file_chooser.h"

#include "app/byte_names.h"
#include "app/file_dialogs.h"

namespace tovrin {

FileChooser::FileChooser(QWidget* parent, Dialog dialog)
    : ChooserBox(parent), dialog_(dialog ? std::move(dialog) : Dialog(AskExistingFile))
{
}

void FileChooser::SetInitialFolder(const std::string& folder)
{
    startFolder_ = folder;
    setText(ReadablePath(folder));
}

void FileChooser::Browse()
{
    const std::string chosen =
        dialog_(this, QStringLiteral("Выбор файла"), fileName_.empty() ? startFolder_ : fileName_,
                QStringLiteral("Файлы ИС (*00.0*)"));
    if (!chosen.empty()) {
        fileName_ = chosen;
        const QString shown = ReadablePath(chosen);
        setText(chosen.find(' ') != std::string::npos ? QLatin1Char('"') + shown + QLatin1Char('"') : shown);
    }
    // Also emitted after a cancel, carrying the earlier choice, which may be empty.
    emit AfterDialog(fileName_);
}

}  // namespace tovrin
