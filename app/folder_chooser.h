#pragma once

#include "app/chooser_box.h"

#include <functional>

namespace tovrin {

// The target folder chooser: shows the folder its dialog returned, as returned; its dialog
// opens in the folder shown. A cancelled dialog changes nothing.
class FolderChooser : public ChooserBox {
    Q_OBJECT

public:
    // A folder dialog: returns the chosen folder, or the empty text when cancelled.
    using Dialog = std::function<QString(QWidget* parent, const QString& title, const QString& start)>;

    FolderChooser(QWidget* parent, Dialog dialog);

    void SetInitialFolder(const QString& folder) { setText(folder); }

    void Browse() override;

private:
    Dialog dialog_;
};

}  // namespace tovrin
