#pragma once

#include "pack_view/pack_contents.h"

#include <string>

class QWidget;

namespace tovrin {

class PackWindow;

// The ways into the pack window. The window is not modal and is deleted when it is closed.

// Reads the record file at `path` (bytes, any name) through the check, the progress shown
// with a button that stops it, and opens the window on it. A file that cannot be read is told
// in an error box; nullptr then, and when the reading was stopped.
PackWindow* OpenPackWindow(QWidget* parent, const std::string& path);

// The window on contents already read (ReadPack) from `path`.
PackWindow* ShowPackWindow(QWidget* parent, const std::string& path, pack_view::PackContents contents);

}  // namespace tovrin
