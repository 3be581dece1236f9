#include "app/file_chooser.h"

#include "app/file_dialogs.h"

namespace tovrin {

FileChooser::FileChooser(QWidget* parent, Dialog dialog)
    : ChooserBox(parent), dialog_(dialog ? std::move(dialog) : Dialog(AskExistingFile))
{
}

void FileChooser::SetInitialFolder(const QString& folder)
{
    startFolder_ = folder;
    setText(folder);
}

void FileChooser::Browse()
{
    const QString chosen = dialog_(this, QStringLiteral("Выбор файла"), fileName_.isEmpty() ? startFolder_ : fileName_,
                                   QStringLiteral("Файлы ИС (*00.0*)"));
    if (!chosen.isEmpty()) {
        fileName_ = chosen;
        setText(chosen.contains(QLatin1Char(' ')) ? QLatin1Char('"') + chosen + QLatin1Char('"') : chosen);
    }
    emit AfterDialog(fileName_);
}

}  // namespace tovrin
