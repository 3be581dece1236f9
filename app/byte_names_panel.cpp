/*
 * Lists folder entries by their raw bytes beside Qt's file dialog and reports choices as byte
 * paths. ShowFolder fills the list and the caption and decides whether the panel is visible.
 * Activation by double-click or Enter opens a folder, climbs through "..", or emits Chosen for a
 * file. The Choose button emits the current entry or, in folder mode, the folder shown. Each item
 * keeps its byte name, kind and up-marker in user roles, so emitted paths are built from stored
 * bytes, never from the decoded display text.
 */
#include "app/byte_names_panel.h"

#include "app/byte_names.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <fnmatch.h>

namespace tovrin {

namespace {

// Item data roles: the name's bytes, the folder flag, and the mark of the ".." item.
constexpr int kNameRole = Qt::UserRole;
constexpr int kFolderRole = Qt::UserRole + 1;
constexpr int kUpRole = Qt::UserRole + 2;

// Copies an explicit byte count, so every byte of the name is kept whatever its encoding.
QByteArray Bytes(const std::string& text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

std::string NameOf(const QListWidgetItem* item)
{
    const QByteArray name = item->data(kNameRole).toByteArray();
    return {name.constData(), static_cast<std::size_t>(name.size())};
}

}  // namespace

ByteNamesPanel::ByteNamesPanel(QWidget* parent, Mode mode, std::vector<std::string> patterns)
    : QWidget(parent), mode_(mode), patterns_(std::move(patterns)), caption_(new QLabel(this)),
      list_(new QListWidget(this)), choose_(new QPushButton(QStringLiteral("Выбрать"), this))
{
    setObjectName(QStringLiteral("byteNames"));
    list_->setObjectName(QStringLiteral("byteNameList"));
    choose_->setObjectName(QStringLiteral("byteNameChoose"));
    caption_->setTextFormat(Qt::PlainText);
    caption_->setWordWrap(true);
    list_->setMaximumHeight(120);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption_);
    auto* row = new QHBoxLayout;
    row->addWidget(list_);
    row->addWidget(choose_, 0, Qt::AlignBottom);
    layout->addLayout(row);
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemActivated, this, &ByteNamesPanel::Activate);
    connect(list_, &QListWidget::currentItemChanged, this, &ByteNamesPanel::UpdateChooseButton);
    connect(choose_, &QPushButton::clicked, this, &ByteNamesPanel::Choose);
}

bool ByteNamesPanel::Listed(const std::string& name, bool folder) const
{
    // Folders are listed in both modes so the user can open them; in folder mode files never are.
    if (folder)
        return true;
    if (mode_ == Mode::Folder)
        return false;
    // No patterns means every file is listed.
    if (patterns_.empty())
        return true;
    for (const std::string& pattern : patterns_) {
        // With flags 0, a '*' also matches a name's leading dot.
        if (::fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            return true;
    }
    return false;
}

void ByteNamesPanel::ShowFolder(const std::string& folder)
{
    folder_ = folder;
    // Normalised to end in '/' so that names can be appended directly, as Activate and Choose do.
    if (folder_.empty() || folder_.back() != '/')
        folder_ += '/';
    // In a UTF-8 folder Qt's part lists the readable names, so only the others are listed here. In
    // a folder whose path is not UTF-8, everything is listed, after a ".." item.
    const bool readable = IsUtf8(folder_);
    list_->clear();
    if (!readable) {
        auto* up = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral(".."));
        up->setData(kUpRole, true);
        list_->addItem(up);
    }
    // Counts the entries added, which decides visibility in a readable folder.
    int odd = 0;
    for (const FolderEntry& entry : ReadFolderEntries(folder_)) {
        if ((readable && IsUtf8(entry.name)) || !Listed(entry.name, entry.folder))
            continue;
        auto* item = new QListWidgetItem(style()->standardIcon(entry.folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon),
                                         ReadablePath(entry.name));
        item->setData(kNameRole, Bytes(entry.name));
        item->setData(kFolderRole, entry.folder);
        list_->addItem(item);
        ++odd;
    }
    caption_->setText(readable ? QStringLiteral("Имена в старой кодировке в этой папке (выше они не видны):")
                               : QStringLiteral("Папка ") + ReadablePath(folder_) + QStringLiteral(":"));
    // A readable folder with no non-UTF-8 names hides the panel. An unreadable folder always shows
    // it, even when empty, for the sake of its "..".
    setVisible(!readable || odd > 0);
    // The list was cleared, so the button must be re-evaluated against the new current item.
    UpdateChooseButton();
}

bool ByteNamesPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the list belongs to the list: passed on, it would also press the dialog's own
    // button, which accepts what Qt's part has selected.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter activates the current item exactly as a double-click would.
            Activate(list_->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ByteNamesPanel::Activate(QListWidgetItem* item)
{
    if (!item)
        return;
    // Going up may land in a UTF-8 folder, and the signal lets the dialog hand it back to Qt's
    // part there.
    if (item->data(kUpRole).toBool()) {
        const std::string parent = ParentFolder(folder_);
        ShowFolder(parent);
        if (IsUtf8(parent))
            emit BackInReadableFolder(parent);
        return;
    }
    // folder_ ends in '/', so the joined path is well formed and is itself given a trailing '/'.
    if (item->data(kFolderRole).toBool())
        ShowFolder(folder_ + NameOf(item) + '/');
    else
        emit Chosen(folder_ + NameOf(item));
}

void ByteNamesPanel::Choose()
{
    const QListWidgetItem* item = list_->currentItem();
    if (item && !item->data(kUpRole).toBool()) {
        const bool folder = item->data(kFolderRole).toBool();
        // An entry of the mode's own kind is chosen at once. A folder in file mode is opened
        // through Activate instead.
        if (folder == (mode_ == Mode::Folder))
            emit Chosen(folder_ + NameOf(item));
        else
            Activate(list_->currentItem());
        return;
    }
    // The folder shown, when only this list can name it.
    if (mode_ == Mode::Folder && !IsUtf8(folder_))
        emit Chosen(folder_.substr(0, folder_.size() - 1));
}

void ByteNamesPanel::UpdateChooseButton()
{
    const QListWidgetItem* item = list_->currentItem();
    const bool onEntry = item && !item->data(kUpRole).toBool();
    // Enabled exactly when Choose would act: on any entry but "..", or in folder mode inside a
    // folder whose path is not UTF-8.
    choose_->setEnabled(onEntry || (mode_ == Mode::Folder && !IsUtf8(folder_)));
}

}  // namespace tovrin
