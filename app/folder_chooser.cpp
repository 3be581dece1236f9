#include "app/folder_chooser.h"

#include "app/file_dialogs.h"

namespace tovrin {

FolderChooser::FolderChooser(QWidget* parent, Dialog dialog)
    : ChooserBox(parent), dialog_(dialog ? std::move(dialog) : Dialog(AskExistingFolder))
{
}

void FolderChooser::Browse()
{
    const QString chosen = dialog_(this, QStringLiteral("Выбор папки"), text());
    if (!chosen.isEmpty())
        setText(chosen);
}

}  // namespace tovrin
