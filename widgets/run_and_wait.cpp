#include "widgets/run_and_wait.h"

#include "record_text/one_line.h"
#include "widgets/message_boxes.h"
#include "widgets/queued_input.h"
#include "widgets/widgets_messages.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace tovrin {

namespace {

// A script whose first line "#!INTERPRETER" names a program that does not exist: why, with
// that line shown so that a stray carriage return (a script saved on Windows) can be seen.
QString MissingInterpreter(const QString& script)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray firstLine = file.readLine(256);
    if (!firstLine.startsWith("#!"))
        return {};
    if (firstLine.endsWith('\n'))
        firstLine.chop(1);
    // The kernel takes the name after blanks and tabs and ends it at the next one: a carriage
    // return stays part of the name.
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    qsizetype start = 2;
    while (start < firstLine.size() && blank(firstLine[start]))
        ++start;
    qsizetype end = start;
    while (end < firstLine.size() && !blank(firstLine[end]))
        ++end;
    const QByteArray interpreter = firstLine.mid(start, end - start);
    if (interpreter.isEmpty() || QFileInfo(QFile::decodeName(interpreter)).isFile())
        return {};
    auto visible = [](const QByteArray& text) {
        return QString::fromStdString(OneLine(text.toStdString(), ControlByteNames::LineEnds));
    };
    QString why = widgets_messages::MissingInterpreter(visible(firstLine), visible(interpreter));
    if (interpreter.endsWith('\r'))
        why += widgets_messages::WindowsLineEnd(script);
    return why;
}

// True for a file that starts as a Linux program (ELF) or a script ("#!") does; a DOS or
// Windows program does not, nor a text without its first line.
bool IsLinuxProgramOrScript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;  // nothing to say about it
    const QByteArray start = file.read(4);
    return start.startsWith("\x7f"
                            "ELF")
        || start.startsWith("#!");
}

// Why `process` could not be started, in the user's words.
QString WhyNotStarted(const QProcess& process)
{
    const QFileInfo program(process.program());
    QString why;
    if (!program.exists())
        why = widgets_messages::NoSuchFile();
    else if (program.isDir())
        why = widgets_messages::IsAFolder();
    else if (!program.isExecutable())
        why = widgets_messages::NotExecutable();
    else if (!QFileInfo(process.workingDirectory()).isDir())
        why = widgets_messages::NoFolder(process.workingDirectory());
    else if (const QString interpreter = MissingInterpreter(program.absoluteFilePath()); !interpreter.isEmpty())
        why = interpreter;
    else if (!IsLinuxProgramOrScript(program.absoluteFilePath()))
        why = widgets_messages::NotALinuxProgram();
    else  // Qt's own reason would be the system's English text
        why = widgets_messages::NotStartedBySystem();
    return widgets_messages::NotStarted(process.program(), why);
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
        ui::ShowError(parent, widgets_messages::CheckerNotStarted(), WhyNotStarted(process));
        return false;
    }
    // Blocks without dispatching events: our windows neither repaint nor react meanwhile.
    process.waitForFinished(-1);
    // What the user clicked or typed meanwhile is not carried out afterwards.
    DropQueuedUserInput();
    return true;
}

}  // namespace tovrin
