#include "app/folder_chooser.h"

#include <QFileDialog>

namespace tovrin {

FolderChooser::FolderChooser(QWidget* parent, Dialog dialog)
    : ChooserBox(parent),
      dialog_(dialog ? std::move(dialog) : Dialog([](QWidget* owner, const QString& title, const QString& start) {
          return QFileDialog::getExistingDirectory(owner, title, start);
      }))
{
}

void FolderChooser::Browse()
{
    const QString chosen = dialog_(this, QStringLiteral("Выбор папки"), text());
    if (!chosen.isEmpty())
        setText(chosen);
}

}  // namespace tovrin
