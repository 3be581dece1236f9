#pragma once

#include <QString>

class QFontMetrics;

namespace tovrin {

// The text with every line wider than `width` pixels shortened in its middle ("…"), so that
// a long path keeps its start and its file name and the window keeps its size. Lines are
// separated by "\n".
QString ElideLinesInMiddle(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace tovrin
