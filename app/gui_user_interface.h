#pragma once

#include "conversion/user_interface.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

namespace tovrin {

// What the conversion asks of the user, answered with the program's dialogs over `parent`.
class GuiUserInterface : public UserInterface {
public:
    explicit GuiUserInterface(QWidget* parent) : parent_(parent) { }

    void ShowMessage(const std::string& text) override;
    std::optional<ManualRequisites> AskRequisites(const std::string& tableProblem) override;
    // A window with the progress and «Остановить», shown once the work has taken a second.
    bool Progress(unsigned long long done, unsigned long long total) override;
    // The conversion has ended: its progress window goes.
    void EndProgress();
    // Waits in a window that can be closed, as tovrin-convert waits.
    bool WaitForProgramFolder(const std::string& programDir) override;

private:
    QWidget* parent_;
    QPointer<QProgressDialog> progress_;
};

}  // namespace tovrin
