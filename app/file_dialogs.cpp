#include "app/file_dialogs.h"

#include "app/byte_names.h"
#include "app/byte_names_panel.h"
#include "widgets/russian_file_details.h"
#include "widgets/screen_fit.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>

#include <filesystem>

namespace tovrin {

namespace {

// Qt's own dialog opens small and sizes its detail columns for English texts, so that the
// Russian sizes and dates are cut off; this size leaves room for every column.
const QSize kDialogSize(780, 480);

// The patterns in the filter's parentheses: "Файлы ИС (*00.0*)" gives "*00.0*".
std::vector<std::string> Patterns(const QString& filter)
{
    static const QRegularExpression inParentheses(QStringLiteral("\\(([^)]*)\\)"));
    std::vector<std::string> patterns;
    for (auto it = inParentheses.globalMatch(filter); it.hasNext();) {
        for (const QString& pattern : it.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            patterns.push_back(pattern.toStdString());
    }
    return patterns;
}

// The folder `start` names (a file's folder for a file), ending in '/'.
std::string StartFolder(const std::string& start)
{
    std::error_code error;
    if (start.empty())
        return {};
    if (std::filesystem::is_directory(start, error))
        return start.back() == '/' ? start : start + '/';
    return ParentFolder(start);
}

// What Qt's part opens in: `start` itself when Qt can name it.
QString QtStart(const std::string& start) { return IsUtf8(start) ? QString::fromStdString(start) : QString(); }

// The nearest folder at or above `folder` that Qt can open.
std::string ReadableAncestor(std::string folder)
{
    while (!IsUtf8(folder))
        folder = ParentFolder(folder);
    return folder;
}

std::string Run(QFileDialog& dialog, ByteNamesPanel::Mode mode, const std::string& start, const QString& filter)
{
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own widgets, not the desktop's: only they can take the list of names that are not UTF-8.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const std::string folder = StartFolder(start);
    if (!IsUtf8(start))
        dialog.setDirectory(QString::fromStdString(ReadableAncestor(folder)));
    dialog.resize(ui::FittingSize(dialog, kDialogSize));
    ui::ShowRussianFileDetails(dialog);
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }

    std::string chosen;
    auto* panel = new ByteNamesPanel(&dialog, mode, Patterns(filter));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());
    QObject::connect(&dialog, &QFileDialog::directoryEntered, panel,
                     [panel](const QString& entered) { panel->ShowFolder(entered.toStdString()); });
    // A folder reached otherwise, by a path typed or pasted and Enter, is told only by the
    // dialog's model.
    if (auto* model = dialog.findChild<QFileSystemModel*>()) {
        QObject::connect(model, &QFileSystemModel::rootPathChanged, panel, [panel](const QString& root) {
            std::string shown = root.toStdString();
            if (shown.empty() || shown.back() != '/')
                shown += '/';
            if (shown != panel->Folder())
                panel->ShowFolder(shown);
        });
    }
    QObject::connect(panel, &ByteNamesPanel::BackInReadableFolder, &dialog,
                     [&dialog](const std::string& readable) { dialog.setDirectory(QString::fromStdString(readable)); });
    QObject::connect(panel, &ByteNamesPanel::Chosen, &dialog, [&dialog, &chosen](const std::string& path) {
        chosen = path;
        // Past QFileDialog's own acceptance, which checks its own (UTF-8) selection.
        dialog.QDialog::accept();
    });
    // Where Qt's part could open, it is the one that knows where it opened.
    panel->ShowFolder(IsUtf8(folder) ? dialog.directory().absolutePath().toStdString() : folder);

    // Shown, its frame and its own minimum size are known: it is kept within the screen.
    QTimer::singleShot(0, &dialog, [&dialog] { ui::FitIntoScreen(dialog); });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (!chosen.empty())
        return chosen;
    return dialog.selectedFiles().value(0).toStdString();
}

}  // namespace

std::string AskExistingFile(QWidget* parent, const QString& title, const std::string& start, const QString& filter)
{
    QFileDialog dialog(parent, title, QtStart(start), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog, ByteNamesPanel::Mode::File, start, filter);
}

std::string AskExistingFolder(QWidget* parent, const QString& title, const std::string& start)
{
    QFileDialog dialog(parent, title, QtStart(start));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return Run(dialog, ByteNamesPanel::Mode::Folder, start, QString());
}

}  // namespace tovrin
