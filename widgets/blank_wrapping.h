#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace tovrin::ui {

// The lines of `text` ("\n" starts a new one) broken at blanks so that each is at most
// `width` pixels wide in `metrics`. A word wider than that on its own (a long path) is the only
// thing broken elsewhere: after its last "/" that fits, or else after its last character that
// fits. The blanks at a break are dropped; those that begin a line of the text are kept.
QStringList WrapAtBlanks(const QString& text, const QFontMetrics& metrics, int width);

// The widest run of characters without a blank in `text`, in pixels.
int WidestWord(const QString& text, const QFontMetrics& metrics);

}  // namespace tovrin::ui
