#pragma once

namespace tovrin {

// Names the program to the desktop: "Перевод ИС" as the display name (task bar, window
// list), the program's picture as the icon of its windows, and the desktop entry it belongs to.
void SetApplicationIdentity();

}  // namespace tovrin
