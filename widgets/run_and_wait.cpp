#include "widgets/run_and_wait.h"

#include "widgets/message_boxes.h"
#include "widgets/queued_input.h"

#include <QProcess>

namespace tovrin {

bool RunAndWait(QWidget* parent, const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    // The started program shares our terminal; nothing of its output is collected.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    if (!process.waitForStarted(-1)) {
        ui::ShowError(parent, QStringLiteral("Ошибка вызова DOS сеанса"));
        return false;
    }
    // Blocks without dispatching events: our windows neither repaint nor react meanwhile.
    process.waitForFinished(-1);
    // What the user clicked or typed meanwhile is not carried out afterwards.
    DropQueuedUserInput();
    return true;
}

}  // namespace tovrin
