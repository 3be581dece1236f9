#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tovrin {

// Starts `program` directly (never through a shell) with `arguments` as separate
// arguments in `workingFolder`, and blocks the calling (UI) thread without handling
// window messages until it ends; input given meanwhile is then dropped, not replayed.
// False, after the error box "Ошибка вызова DOS сеанса", when it cannot be started.
bool RunAndWait(QWidget* parent, const QString& program, const QStringList& arguments, const QString& workingFolder);

}  // namespace tovrin
