#pragma once

#include <QSize>

class QWidget;

namespace tovrin::ui {

// `wanted` made no larger than the available part of the screen `window` is on, room left for
// the window's frame: a window designed for a large screen still shows all its parts on a
// small one or at a large scale.
QSize FittingSize(const QWidget& window, QSize wanted);

// Shrinks a shown window to FittingSize when it is larger and moves it, frame and all, inside
// the available area.
void FitIntoScreen(QWidget& window);

}  // namespace tovrin::ui
