#include "app/application_identity.h"

#include <QGuiApplication>
#include <QIcon>

namespace tovrin {

void SetApplicationIdentity()
{
    // The name is the window class (WM_CLASS "tovrin", "Tovrin") that the desktop entry names.
    QGuiApplication::setApplicationName(QStringLiteral("Tovrin"));
    // An empty display name, set rather than left unset: Qt appends a set display name to every
    // window title, and an unset one falls back to the name above. The titles stay the windows' own.
    QGuiApplication::setApplicationDisplayName(QString());
    QGuiApplication::setDesktopFileName(QStringLiteral("tovrin"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tovrin-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}

}  // namespace tovrin
