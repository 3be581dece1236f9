#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tovrin::ui {

// A warning box with a long list: `text` on top, and under it `list` in a scrollable text
// area, always open. The box can be enlarged (its size is not remembered). Buttons
// `saveButton` and OK. `save` runs on `saveButton` with the box as the parent for its own
// questions and messages: true closes the box; false (the user declined, or the failure was
// shown) keeps it open with the list.
void ShowWarningList(QWidget* parent, const QString& text, const QString& list, const QString& saveButton,
                     const std::function<bool(QWidget* box)>& save);

}  // namespace tovrin::ui
