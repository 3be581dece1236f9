#pragma once

#include "conversion/user_interface.h"

class QWidget;

namespace tovrin {

// What the conversion asks of the user, answered with the program's dialogs over `parent`.
class GuiUserInterface : public UserInterface {
public:
    explicit GuiUserInterface(QWidget* parent) : parent_(parent) { }

    void ShowMessage(const std::string& text) override;
    std::optional<ManualRequisites> AskRequisites(const std::string& tableProblem) override;
    // Waits in a window that can be closed, as tovrin-convert waits.
    bool WaitForProgramFolder(const std::string& programDir) override;

private:
    QWidget* parent_;
};

}  // namespace tovrin
