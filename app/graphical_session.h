#pragma once

#include <functional>

namespace tovrin {

// Whether a window can be opened at all: a display is named (DISPLAY, WAYLAND_DISPLAY) or a
// platform is chosen (QT_QPA_PLATFORM). When not, says so on standard error, in Russian,
// pointing to tovrin-convert.
bool GraphicalSessionAvailable();

// Runs `createApplication`; when Qt cannot reach the display there and gives up (it would
// abort with a text about reinstalling), says instead on standard error that the program
// needs a graphical session, and ends the process with exit code 1.
void WithoutDisplayExplained(const std::function<void()>& createApplication);

}  // namespace tovrin
