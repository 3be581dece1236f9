#pragma once

#include "app/file_chooser.h"
#include "app/folder_chooser.h"

#include <functional>

class QWidget;

namespace tovrin {

struct ConversionJob;

// What the wizard hands to the outside world. An empty member means the real thing: the
// platform's dialogs, the desktop's viewer, the АДВ-6-1 report. Tests put their own here.
struct WizardServices {
    FileChooser::Dialog chooseFile;
    FolderChooser::Dialog chooseFolder;
    std::function<void(ConversionJob& job, QWidget* parent)> showInventoryReport;
};

}  // namespace tovrin
