#include "app/application_identity.h"

#include "widgets/message_boxes.h"

#include <QGuiApplication>
#include <QIcon>

namespace tovrin {

void SetApplicationIdentity()
{
    // The name is the window class (WM_CLASS "tovrin", "Tovrin") that the desktop entry names.
    QGuiApplication::setApplicationName(QStringLiteral("Tovrin"));
    QGuiApplication::setApplicationDisplayName(ui::ApplicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("tovrin"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tovrin-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}

}  // namespace tovrin
