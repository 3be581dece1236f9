#pragma once

#include <QString>

namespace tovrin::preview {

// The application's help file name. There is no help system behind it: the preview sets and
// restores it, and nothing else reads it.
QString HelpFile();
void SetHelpFile(const QString& name);

}  // namespace tovrin::preview
