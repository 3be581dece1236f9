#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tovrin {

// The part of the file dialogs that lists what Qt's own part cannot: names that are not UTF-8,
// read as bytes and returned as bytes. In a folder Qt can show it lists only such names and
// hides itself when there are none; inside a folder whose own path is not UTF-8 it lists
// everything, with ".." to go back up.
class ByteNamesPanel : public QWidget {
    Q_OBJECT

public:
    enum class Mode { File, Folder };

    // `patterns`: the file names listed (fnmatch patterns); folders are always listed.
    ByteNamesPanel(QWidget* parent, Mode mode, std::vector<std::string> patterns);

    // `folder` ends in '/'.
    void ShowFolder(const std::string& folder);
    const std::string& Folder() const { return folder_; }

signals:
    // A file (Mode::File) or a folder (Mode::Folder) was chosen: its path as bytes.
    void Chosen(const std::string& path);
    // Going up reached a folder that Qt's part can show again.
    void BackInReadableFolder(const std::string& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activate(QListWidgetItem* item);
    void Choose();
    void UpdateChooseButton();
    bool Listed(const std::string& name, bool folder) const;

    Mode mode_;
    std::vector<std::string> patterns_;
    std::string folder_;
    QLabel* caption_;
    QListWidget* list_;
    QPushButton* choose_;
};

}  // namespace tovrin
