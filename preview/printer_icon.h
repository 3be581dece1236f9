#pragma once

#include <QIcon>

namespace tovrin::preview {

// The print button's picture: the desktop's printer icon, or where the desktop has none, a
// printer drawn here (a sheet in a grey printer, a printed sheet coming out).
QIcon PrinterIcon();

}  // namespace tovrin::preview
