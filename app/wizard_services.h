#pragma once

#include "app/file_chooser.h"
#include "app/folder_chooser.h"
#include "files/system_calls.h"

#include <functional>
#include <string>

class QWidget;

namespace tovrin {

// What the wizard hands to the outside world. An empty member means the real thing: the
// platform's dialogs, the desktop's viewer, the АДВ-6-1 report. Tests put their own here.
struct WizardServices {
    FileChooser::Dialog chooseFile;
    FolderChooser::Dialog chooseFolder;
    // The inventory of the file at `targetPath`, converted with the program folder `programDir`.
    std::function<void(const std::string& programDir, const std::string& targetPath, QWidget* parent)>
        showInventoryReport;
    // Every file the conversion opens, writes, locks or renames goes through these.
    const SystemCalls* calls = &RealSystemCalls();
};

}  // namespace tovrin
