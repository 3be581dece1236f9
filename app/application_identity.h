#pragma once

namespace tovrin {

// Names the program to the desktop: the window class and the desktop entry it belongs to (which
// give the task bar its name and icon), the program's picture as the icon of its windows, and
// no display name, so that every window title is exactly the window's own caption.
void SetApplicationIdentity();

}  // namespace tovrin
