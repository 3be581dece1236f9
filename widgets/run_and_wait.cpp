#include "widgets/run_and_wait.h"

#include "widgets/message_boxes.h"
#include "widgets/queued_input.h"

#include <QFileInfo>
#include <QProcess>

namespace tovrin {

namespace {

// Why `process` could not be started, in the user's words where the cause is plain.
QString WhyNotStarted(const QProcess& process)
{
    const QFileInfo program(process.program());
    QString why;
    if (!program.exists())
        why = QStringLiteral("такого файла нет");
    else if (program.isDir())
        why = QStringLiteral("это папка, а не программа");
    else if (!program.isExecutable())
        why = QStringLiteral("у файла нет права на запуск (chmod +x)");
    else if (!QFileInfo(process.workingDirectory()).isDir())
        why = QStringLiteral("нет папки ") + process.workingDirectory();
    else
        why = process.errorString();
    return QStringLiteral("Программа ") + process.program() + QStringLiteral(" не запускается: ") + why
        + QLatin1Char('.');
}

}  // namespace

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
        ui::ShowError(parent, QStringLiteral("Ошибка вызова DOS сеанса"), WhyNotStarted(process));
        return false;
    }
    // Blocks without dispatching events: our windows neither repaint nor react meanwhile.
    process.waitForFinished(-1);
    // What the user clicked or typed meanwhile is not carried out afterwards.
    DropQueuedUserInput();
    return true;
}

}  // namespace tovrin
