#include "app/gui_user_interface.h"

#include "app/form_rekv.h"
#include "app/program_folder_wait.h"
#include "widgets/message_boxes.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace tovrin {

namespace {

// The busy cursor belongs to the wizard; a dialog opened meanwhile takes the usual one.
auto NormalCursorWhileOpen()
{
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    return qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
}

}  // namespace

void GuiUserInterface::ShowMessage(const std::string& text)
{
    const auto cursor = NormalCursorWhileOpen();
    ui::ShowPlainMessage(parent_, QString::fromStdString(text));
}

bool GuiUserInterface::WaitForProgramFolder(const std::string& programDir)
{
    const auto cursor = NormalCursorWhileOpen();
    return WaitForFreeProgramFolder(parent_, programDir);
}

std::optional<ManualRequisites> GuiUserInterface::AskRequisites(const std::string&)
{
    const auto cursor = NormalCursorWhileOpen();
    TFormRekv dialog(parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Typed();
}

}  // namespace tovrin
