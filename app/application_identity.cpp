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
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/tovrin.png")));
}

}  // namespace tovrin
