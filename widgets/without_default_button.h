#pragma once

#include <QPushButton>
#include <QWidget>

#include <utility>

namespace tovrin {

// A QDialog being shown makes its first auto-default button the default one. For windows that
// have no default button, run the showing inside this: the buttons stop being auto-default
// meanwhile, so none is picked, and afterwards a button answers Enter only while it has focus.
template <class Show> void WithoutDefaultButton(QWidget* dialog, Show&& show)
{
    const auto buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->setAutoDefault(false);
    std::forward<Show>(show)();
    for (QPushButton* button : buttons)
        button->setAutoDefault(true);
}

}  // namespace tovrin
