/*
 * Keeps the help file name as a dynamic property of the application object; without an
 * application, reading gives an empty string and setting does nothing.
 */
#include "preview/help_file.h"

#include <QCoreApplication>
#include <QVariant>

namespace tovrin::preview {

namespace {
constexpr char kProperty[] = "helpFile";
}

QString HelpFile() { return qApp ? qApp->property(kProperty).toString() : QString(); }

void SetHelpFile(const QString& name)
{
    if (qApp)
        qApp->setProperty(kProperty, name);
}

}  // namespace tovrin::preview
