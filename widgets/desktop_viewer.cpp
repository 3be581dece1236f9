#include "widgets/desktop_viewer.h"

#include <QProcess>
#include <QStandardPaths>

namespace tovrin::ui {

DesktopViewerLaunch::DesktopViewerLaunch(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("DesktopViewerLaunch"));
}

DesktopViewerLaunch::~DesktopViewerLaunch()
{
    if (process_ == nullptr)
        return;
    if (process_->state() == QProcess::NotRunning) {
        delete process_;
        return;
    }
    // Destroying a running QProcess would kill the opener, and with it perhaps the opening.
    QObject::connect(process_, &QProcess::finished, process_, &QObject::deleteLater);
}

bool DesktopViewerLaunch::Start(const QString& path)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    process_ = new QProcess;
    process_->setProgram(opener);
    process_->setArguments({path});
    // No pipes to us: the viewer the opener starts may live longer than this program.
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->setStandardInputFile(QProcess::nullDevice());
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            End(false);
    });
    connect(process_, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) { End(status == QProcess::NormalExit && code == 0); });
    process_->start();
    return true;
}

void DesktopViewerLaunch::End(bool opened)
{
    if (ended_)
        return;
    ended_ = true;
    deleteLater();
    emit Ended(opened);
}

}  // namespace tovrin::ui
