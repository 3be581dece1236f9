#include "run_and_wait.h"

// Placeholder until the result dialog lands.
namespace tovrin {
bool RunAndWait(QWidget*, const QString&, const QStringList&, const QString&) { return false; }
}  // namespace tovrin
