#include "app/gui_user_interface.h"

#include "app/form_rekv.h"
#include "app/program_folder_wait.h"
#include "widgets/message_boxes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScopeGuard>

#include <algorithm>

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

bool GuiUserInterface::Progress(unsigned long long done, unsigned long long total)
{
    constexpr int kSteps = 1000;
    if (progress_.isNull()) {
        progress_ =
            new QProgressDialog(QStringLiteral("Перевод файла…"), QStringLiteral("Остановить"), 0, kSteps, parent_);
        progress_->setObjectName(QStringLiteral("ConversionProgress"));
        progress_->setWindowTitle(QStringLiteral("Перевод ИС"));
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setAutoReset(false);
        progress_->setAutoClose(false);
        progress_->setMinimumDuration(1000);  // a conversion of less than a second shows nothing
        progress_->setValue(0);
    }
    const auto step = total == 0 ? kSteps : static_cast<int>(std::min(done, total) * kSteps / total);
    progress_->setValue(step);
    // Esc, ✕ and «Остановить» pressed while the conversion works reach the window here. Until
    // it shows (and blocks the wizard behind it), the user's input waits, so that nothing of the
    // wizard runs inside its own conversion.
    QCoreApplication::processEvents(progress_->isVisible() ? QEventLoop::AllEvents
                                                           : QEventLoop::ExcludeUserInputEvents);
    return !progress_->wasCanceled();
}

void GuiUserInterface::EndProgress() { delete progress_.data(); }

}  // namespace tovrin
