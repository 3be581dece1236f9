#pragma once

class QWidget;

namespace tovrin {

// The about box opened by a click on the wizard's picture: a plain message box.
void ShowAboutBox(QWidget* parent);

}  // namespace tovrin
