#pragma once

#include <QObject>
#include <QString>

class QProcess;

namespace tovrin::ui {

// One hand-over of a file to the desktop's opener (xdg-open on PATH), not waited for: the
// dialog that started it stays responsive, and Ended tells later, from the event loop,
// whether the opener reported success. A child of its owner, gone once it has ended; when the
// owner goes first, a running opener is left to finish on its own (the viewer it started is
// the user's), and Ended is never emitted.
class DesktopViewerLaunch : public QObject {
    Q_OBJECT

public:
    explicit DesktopViewerLaunch(QObject* owner);
    ~DesktopViewerLaunch() override;

    // Starts the opener on `path`; false, with nothing started, when the desktop has none.
    bool Start(const QString& path);

signals:
    // False when the opener could not be started, was killed or ended with a non-zero status.
    void Ended(bool opened);

private:
    void End(bool opened);

    QProcess* process_ = nullptr;  // not a child: it may outlive this object
    bool ended_ = false;
};

}  // namespace tovrin::ui
