#pragma once

#include "app/chooser_box.h"

#include <functional>
#include <string>

namespace tovrin {

// The source file chooser: its dialog opens in the initial folder until a file is chosen, then
// in that file's folder with the file selected. A confirmed choice is
// shown with its full path, in double quotes when it holds a blank; a cancelled dialog keeps
// the earlier choice. AfterDialog reports the dialog's file name after every closing.
// Paths are kept as bytes; only the box shows them decoded.
class FileChooser : public ChooserBox {
    Q_OBJECT

public:
    // An open-file dialog for existing files: returns the chosen file's full path, or the
    // empty text when cancelled. `start` is a folder or a file to preselect.
    using Dialog = std::function<std::string(QWidget* parent, const QString& title, const std::string& start,
                                             const QString& filter)>;

    FileChooser(QWidget* parent, Dialog dialog);

    // The folder the dialog first opens in, also shown until a file is chosen; used unchanged.
    void SetInitialFolder(const std::string& folder);
    const std::string& FileName() const { return fileName_; }

    void Browse() override;

signals:
    void AfterDialog(const std::string& fileName);

private:
    Dialog dialog_;
    std::string startFolder_;
    std::string fileName_;
};

}  // namespace tovrin
