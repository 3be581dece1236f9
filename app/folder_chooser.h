#pragma once

#include "app/chooser_box.h"

#include <functional>
#include <string>

namespace tovrin {

// The target folder chooser: shows the folder its dialog returned, as returned; its dialog
// opens in the folder shown. A cancelled dialog changes nothing. The folder is kept as bytes;
// only the box shows it decoded.
class FolderChooser : public ChooserBox {
    Q_OBJECT

public:
    // A folder dialog: returns the chosen folder, or the empty text when cancelled.
    using Dialog = std::function<std::string(QWidget* parent, const QString& title, const std::string& start)>;

    FolderChooser(QWidget* parent, Dialog dialog);

    void SetInitialFolder(const std::string& folder) { SetFolder(folder); }
    const std::string& Folder() const { return folder_; }

    void Browse() override;

private:
    void SetFolder(const std::string& folder);

    Dialog dialog_;
    std::string folder_;
};

}  // namespace tovrin
