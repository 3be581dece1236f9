#include "app/file_dialogs.h"

#include "widgets/russian_file_details.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace tovrin {

namespace {

// Qt's own dialog opens small and sizes its detail columns for English texts, so that the
// Russian sizes and dates are cut off; this size leaves room for every column.
const QSize kDialogSize(780, 480);

QString Run(QFileDialog& dialog)
{
    dialog.resize(kDialogSize);
    ui::ShowRussianFileDetails(dialog);
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

QString AskExistingFile(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    QFileDialog dialog(parent, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

QString AskExistingFolder(QWidget* parent, const QString& title, const QString& start)
{
    QFileDialog dialog(parent, title, start);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return Run(dialog);
}

}  // namespace tovrin
