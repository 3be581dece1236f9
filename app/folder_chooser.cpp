/*
 * Keeps the chosen folder as bytes and shows its readable form. Browse opens the dialog at the
 * current folder and keeps its answer unless it is empty.
 */
#include "app/folder_chooser.h"

#include "app/byte_names.h"
#include "app/file_dialogs.h"

namespace tovrin {

// An empty Dialog falls back to AskExistingFolder, so Browse never calls an empty function.
FolderChooser::FolderChooser(QWidget* parent, Dialog dialog)
    : ChooserBox(parent), dialog_(dialog ? std::move(dialog) : Dialog(AskExistingFolder))
{
}

void FolderChooser::SetFolder(const std::string& folder)
{
    folder_ = folder;
    setText(ReadablePath(folder));
}

void FolderChooser::Browse()
{
    const std::string chosen = dialog_(this, QStringLiteral("Выбор папки"), folder_);
    if (!chosen.empty())
        SetFolder(chosen);
}

}  // namespace tovrin
